// The ladder solver's own working storage. It exists once: one search runs at
// a time, and every search starts it afresh.
#pragma once

#include <cstdint>

#include "solver/search_bounds.h"
#include "solver/word_moves.h"
#include "words/word_types.h"

namespace lockup {

constexpr int32_t kCandidateCapacity = 150;
constexpr int32_t kVisitedStorage = kWorstVisited5;  // the largest of the three lengths
constexpr int32_t kMostIndexedWords = 5800;          // dictionaries the cache can index

struct SearchSide {
  int32_t level = 1;  // words in the paths this side's current expansion builds
  int32_t frontier_size = 1;
  int32_t visited_count = 0;
  WordField* visited = nullptr;      // kept sorted (halving lookups)
  uint32_t* visited_mark = nullptr;  // by dictionary position: this search's serial when visited
  int32_t peak_visited = 0;          // most visited entries during this search
};

// A side's visited words are held in one of two ways, with the same answers:
// as the sorted list the halving lookups search, or, when the dictionary is
// indexed (neighbour_cache.h), as marks by dictionary position (every word a
// search reaches is a dictionary word, a root word apart).
struct SearchWork {
  int32_t word_length = 0;
  int32_t visited_capacity = 0;
  bool by_position = false;  // visited words as marks, candidates with positions
  uint32_t serial = 0;       // this search's mark
  SearchSide sides[3];       // sides[1] grows from the start word, sides[2] from the target
  WordField candidates[kCandidateCapacity];
  int32_t candidate_positions[kCandidateCapacity];  // with by_position
  int32_t candidate_count = 0;
  bool no_breakout = false;
  WordField sorted_candidates[kCandidateCapacity];  // scratch of RecordVisited
  int32_t new_count = 0;
  int32_t peak_new_count = 0;  // most paths one expansion built
  WordField variants[kVariantCapacity];
  WordField key_list[kArrangementCapacity];
};

SearchWork& TheSearchWork();

}  // namespace lockup
