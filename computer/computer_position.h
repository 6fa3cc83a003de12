// The position a computer player is asked to move in, as the game hands it
// over: a value built in one place of game/, so that the computer reads
// nothing of the game's own records and can be handed a position from
// anywhere (a test, a tool); and the move it answers with.
#pragma once

#include <cstdint>

#include "words/move_kinds.h"
#include "words/random_numbers.h"
#include "words/word_types.h"

namespace lockup {

// The most seats a position holds; the game's players fit (game/ checks it).
constexpr int32_t kComputerSeatCapacity = 9;

struct SeatPosition {
  bool in_game = false;
  WordField target = BlankWord();
  // His current shortest ladder as the game keeps it (the one a deletion
  // searches again when it holds the deleted word).
  LadderText ladder = {};
  int32_t ladder_length = 0;
  // Whether the game would accept a Save (a Delete) of an open word by him:
  // room in his list, in his column on the board and in the game's words.
  bool may_save = false;
  bool may_delete = false;
  // How many more saves (deletions) the game would take from him, the others
  // making none: in a long game the lists fill, and the player who runs out
  // of harmless moves first must make one that helps a rival.
  int32_t saves_left = 0;
  int32_t deletions_left = 0;
};

struct ComputerPosition {
  RandomSource& random;  // every draw the computer makes comes from here
  int32_t word_length = 0;
  int32_t player_count = 0;  // seats[1] .. seats[player_count]
  int32_t players_left = 0;
  SeatPosition seats[kComputerSeatCapacity + 1] = {};
  // The live word pool, sorted; the saved words (sorted) and the deleted ones
  // (in any order). Borrowed from the caller for the one move.
  const PoolEntry* pool = nullptr;
  int32_t pool_count = 0;
  const WordField* saved_words = nullptr;
  int32_t saved_count = 0;
  const WordField* deleted_words = nullptr;
  int32_t deleted_count = 0;
  WordField start_word = BlankWord();
};

// What a computer answers: a move and, for the moves that take one, its word.
struct ComputerMove {
  Move kind = Move::kResign;
  WordField word = BlankWord();  // the word of a Save, Delete, sAve-to-win or dElete-to-draw
};

}  // namespace lockup
