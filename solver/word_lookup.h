// Finding a word in a sorted word list by halving.
#pragma once

#include <cstdint>

#include "words/word_types.h"

namespace lockup {

// Looks `word` (its first word_length characters) up among entries 1 to count
// of `list`, searching only after entry `position` (0: the whole list).
// Returns 1 and sets `position` to the entry when found; returns 0 and leaves
// `position` unchanged otherwise. A start position beyond the list writes
// "BAILING OUT" and reports not found.
int32_t FindWord(const char* word, int32_t word_length, WordListView list, int32_t count,
                 int32_t& position);

inline int32_t FindWord(const WordField& word, int32_t word_length, WordListView list,
                        int32_t count, int32_t& position) {
  return FindWord(word.letters, word_length, list, count, position);
}

// The same halving search; with `empty_is_fault` an empty list searched from
// position 0 stops the program with "Error number KDX06; STOP".
int32_t HalvingSearch(const char* word, int32_t word_length, WordListView list, int32_t count,
                      int32_t& position, bool empty_is_fault);

}  // namespace lockup
