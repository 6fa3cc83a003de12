// The move of a turn as it goes from phase to phase: named by its key,
// confirmed, checked, carried out.
#pragma once

#include <cstdint>

#include "game/move_letters.h"
#include "words/word_types.h"

namespace lockup {

// A confirmed move: what it is, its word for a word move, and, once the word
// checks have found the word in the pool, its position there (what a
// deletion takes out and a refused one puts back).
struct TurnMove {
  Move move = Move::kNone;
  WordField word = BlankWord();
  int32_t pool_position = 0;
};

}  // namespace lockup
