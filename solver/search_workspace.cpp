#include "solver/search_workspace.h"

#include "solver/search_bounds.h"
#include "words/word_types.h"

namespace lockup {

namespace {

// The longest ladder whose text fits the game's ladder text: each of the two
// sides grows to at most half of it, the meeting word shared.
constexpr int32_t LongestFittingLadder(int32_t word_length) {
  return 2 * ((kLadderTextWidth / word_length + 1) / 2) - 1;
}

}  // namespace

// Ours: longer ladders and tables no list of up to kWordListCapacity words
// can fill.
SearchLimits LimitsForWordLength(int32_t word_length) {
  switch (word_length) {
    case 3:
      return SearchLimits{kWorstVisited3, LongestFittingLadder(3), kWorstVisited3};
    case 4:
      return SearchLimits{kWorstVisited4, LongestFittingLadder(4), kWorstVisited4};
    case 5:
      return SearchLimits{kWorstVisited5, LongestFittingLadder(5), kWorstVisited5};
    default:
      return SearchLimits{0, 0, 0};
  }
}

}  // namespace lockup
