// Settling the game after a deletion, a failed win claim or a resignation:
// who is left, whether a deletion must be refused and undone, whether a draw
// claim stands, whether one player is left alone and wins, and the notices to
// the players cut off while play goes on.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/turn_move.h"
#include "game/turn_outcome.h"

namespace lockup {

// `move` is the mover's: a deletion (with its word and pool position), a
// failed win claim or a resignation.
TurnOutcome SettleAfterMove(GameState& game, const TurnMove& move);

// Five bells: a player has won, by a claim or as the last one left.
void RingWinBells();

// The first player in the order of play still in the game, or 0.
int32_t FirstPlayerInGame(const GameState& game);

// At a draw claim, the mover's one rival: the other of the two players who
// were in the game when the claim was made, cut off by it or not; 0 if none.
int32_t DrawClaimOpponent(const GameState& game);

}  // namespace lockup
