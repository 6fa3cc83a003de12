// The shipped word lists and fixed random pairs over them, for the benchmarks.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "solver/ladder_search.h"
#include "words/word_list_file.h"

namespace lockup::bench {

// A word_length of 0 marks a list not yet read. Only the first count entries of words are in use,
// and the workspace stays with its list from search to search.
struct ShippedList {
  int32_t word_length = 0;
  PoolEntry words[kWordListCapacity];
  int32_t count = 0;
  SearchWorkspace workspace;
};

// data/words.<length>le, read once.
inline ShippedList& ListOf(int32_t word_length) {
  // One copy for the whole program, indexed by length, so only 0 to 5 fit. Every benchmark shares
  // it: one that changes words or count must put them back.
  static ShippedList lists[6];
  ShippedList& list = lists[word_length];
  if (list.word_length == 0) {
    const std::string file =
        std::string(LOCKUP_SOURCE_DIR) + "/data/words." + std::to_string(word_length) + "le";
    ReadWordListFile(file, word_length, list.words, kWordListCapacity, list.count, nullptr);
    list.workspace.word_length = word_length;
    list.word_length = word_length;
  }
  return list;
}

inline WordField WordAt(const ShippedList& list, int32_t position) {
  WordField word = BlankWord();
  // Positions count from 0 here, and letters past word_length stay as BlankWord left them.
  for (int32_t k = 0; k < list.word_length; ++k) word.letters[k] = list.words[position].letters[k];
  return word;
}

// The same pairs on every run.
inline std::vector<std::pair<WordField, WordField>> RandomPairs(const ShippedList& list,
                                                                int32_t count, uint32_t seed) {
  std::mt19937 random(seed);
  // Both bounds are included, so the list must hold at least one word.
  std::uniform_int_distribution<int32_t> pick(0, list.count - 1);
  std::vector<std::pair<WordField, WordField>> pairs;
  for (int32_t k = 0; k < count; ++k) {
    // Two separate statements fix which draw is the start; as arguments of one call their order
    // would be unspecified.
    const int32_t a = pick(random);
    const int32_t b = pick(random);
    pairs.emplace_back(WordAt(list, a), WordAt(list, b));
  }
  return pairs;
}

inline void SearchPair(ShippedList& list, const WordField& start, const WordField& target,
                       int32_t& result_length, LadderText& result) {
  const WordField pair[2] = {start, target};
  const LadderAnswer answer = LadderSearch(pair, ViewOf(list.words), list.count, list.workspace);
  WriteLadderText(answer, list.word_length, result_length, result);
}

}  // namespace lockup::bench
