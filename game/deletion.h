// Carrying out a deletion (D, or E with its draw claim): the word leaves the
// word pool for everybody, and every player in the game whose ladder held it
// is searched afresh; a player left without a ladder is cut off. Everything
// is backed up first so that a refused deletion can be undone.
#pragma once

#include "game/game_state.h"
#include "game/turn_move.h"
#include "game/turn_outcome.h"

namespace lockup {

// The move's word, at its pool_position of the word pool; ends with the
// settlement.
TurnOutcome ApplyDeletion(GameState& game, const TurnMove& deletion);

}  // namespace lockup
