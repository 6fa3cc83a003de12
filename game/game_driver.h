// The game driver: one run of the program is one game, its phases in order.
#pragma once

#include "game/game_state.h"
#include "game/turn_outcome.h"

namespace lockup {

// Runs the whole game and ends the program; never returns.
[[noreturn]] void RunGame(GameState& game);

// The turns, from the first player to the move that decides the game; returns
// how it was decided.
TurnOutcome PlayTurns(GameState& game);

// The end-of-game reports for that outcome, then the final board
// "Game over; thank you." shown without a wait.
void EndGame(GameState& game, TurnOutcome outcome);

}  // namespace lockup
