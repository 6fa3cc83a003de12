// Settling the game after a deletion, a failed win claim or a resignation:
// who is left, whether a deletion must be refused and undone, whether a draw
// claim stands, whether one player is left alone and wins, and the notices to
// the players cut off while play goes on.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/turn_outcome.h"

namespace lockup {

TurnOutcome SettleAfterMove(GameState& game);

// Five bells: a player has won, by a claim or as the last one left.
void RingWinBells();

// The first player in the order of play still in the game, or 0.
int32_t FirstPlayerInGame(const GameState& game);

}  // namespace lockup
