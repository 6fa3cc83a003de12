// The words one move away from a word, in the fixed orders that decide which
// of several shortest ladders a search returns.
#pragma once

#include <cstdint>

#include "words/word_types.h"

namespace lockup {

constexpr int32_t kLongestSolverWord = 6;
constexpr int32_t kVariantCapacity = 25 * kLongestSolverWord;  // 150
constexpr int32_t kArrangementCapacity = 720;                  // 6!

// Every word differing from `word` in exactly one letter (a to z), ascending:
// first, position by position from the first, the smaller letters in
// ascending order; then, position by position from the last, the larger
// letters in ascending order. Returns the count, 25 * word_length.
int32_t OneLetterVariants(const WordField& word, int32_t word_length,
                          WordField variants[kVariantCapacity]);

// All word_length! arrangements of the letters, built by inserting each
// further letter at every place; the last is always the word itself, and
// repeated letters give repeated arrangements. Returns the count. `scratch`
// holds the lists between the final one and the first.
int32_t Rearrangements(const WordField& word, int32_t word_length,
                       WordField key_list[kArrangementCapacity],
                       WordField scratch[kArrangementCapacity]);

}  // namespace lockup
