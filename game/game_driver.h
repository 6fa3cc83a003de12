// The game driver: one run of the program is one game, its phases in order.
#pragma once

#include "game/game_state.h"

namespace lockup {

// Runs the whole game and ends the program; never returns.
[[noreturn]] void RunGame(GameState& game);

// The turns, from the first player to the move that decides the game.
void PlayTurns(GameState& game);

}  // namespace lockup
