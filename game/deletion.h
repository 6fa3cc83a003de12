// Carrying out a deletion (D, or E with its draw claim): the word leaves the
// word pool for everybody, and every player in the game whose ladder held it
// is searched afresh; a player left without a ladder is cut off. Everything
// is backed up first so that a refused deletion can be undone.
#pragma once

#include "game/game_state.h"
#include "game/turn_outcome.h"

namespace lockup {

// game.typed_word at game.word_pool_index of the word pool; ends with the
// settlement.
TurnOutcome ApplyDeletion(GameState& game);

}  // namespace lockup
