// Computer seats at setup: which seats the game plays itself, at what
// strength, and the names they go by. A computer's name is short and never
// one a person typed, so every message says clearly who is meant.
#pragma once

#include <cstdint>

#include "computer/computer_player.h"
#include "game/game_state.h"

namespace lockup {

// Seats first_seat to player_count become computers of that strength, named
// "Computer" when there is one of them and "Computer 1", "Computer 2", ...
// when there are more, passing over any name a person took (seats before
// first_seat, as the board shows them, compared without regard to the case of
// ASCII letters). Where such a name would not fit its column whole (eight or
// nine players), "CPU" takes the place of "Computer".
void SeatComputers(GameState& game, int32_t first_seat, ComputerStrength strength);

// Every seat a computer, the strengths taken in turn hard, medium, easy, each
// named after its strength ("Hard", or "Hard 1", "Hard 2" when the strength
// plays more than once; "Med 1" with nine seats, where "Medium 1" would not
// fit its column): a game to watch.
void SeatWatchedComputers(GameState& game);

// Every seat a computer of strengths[p] (p from 1 to player_count), named
// after its strength as in a watched game.
void SeatStrengths(GameState& game, const ComputerStrength* strengths);

bool AnyComputerPlays(const GameState& game);
// A game of computers alone: the game answers every question itself.
bool NoPersonPlays(const GameState& game);

}  // namespace lockup
