// The ladder solver's working storage, one per SearchWorkspace
// (solver/search_workspace.h): made by the workspace's first search, started
// afresh by every search, and reused for as long as the workspace lives. One
// search at a time uses a workspace; two workspaces share nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "solver/search_bounds.h"
#include "solver/word_moves.h"
#include "words/word_types.h"

namespace lockup {

struct SearchWorkspace;

constexpr int32_t kCandidateCapacity = 150;
constexpr int32_t kVisitedStorage = kWorstVisited5;       // the largest of the three lengths
constexpr int32_t kMostIndexedWords = kWordListCapacity;  // dictionaries the cache can index
constexpr int32_t kHashSlots = 16384;  // a power of two, over twice kMostIndexedWords

struct SearchSide {
  int32_t level = 1;  // words in the paths this side's current expansion builds
  int32_t frontier_size = 1;
  int32_t visited_count = 0;
  WordField* visited = nullptr;      // kept sorted (halving lookups)
  uint32_t* visited_mark = nullptr;  // by dictionary position: this search's serial when visited
  int32_t peak_visited = 0;          // most visited entries during this search
};

struct HashSlot {
  uint64_t key;
  int32_t value;  // 0: empty
};

// Each head word's neighbours, kept from one search to the next while the
// dictionary stays the same (solver/neighbour_cache.h).
struct NeighbourCache {
  bool usable = false;  // the dictionary below is sorted and fits the cache
  int32_t word_length = 0;
  int32_t entry_width = 0;
  int32_t count = 0;
  char entries[kMostIndexedWords * kWordFieldWidth];  // the dictionary as last seen
  WordField words[kMostIndexedWords + 1];             // its words, blank-padded, from 1
  HashSlot positions[kHashSlots];                     // word -> its first position
  HashSlot anagram_counts[kHashSlots];                // sorted letters -> distinct words
  int32_t first_neighbour[kMostIndexedWords + 1];     // into `neighbours`, or unset
  int32_t neighbour_count[kMostIndexedWords + 1];
  uint16_t neighbours[kMostIndexedWords * kCandidateCapacity];
  int32_t neighbours_used = 0;
};

// A side's visited words are held in one of two ways, with the same answers:
// as the sorted list the halving lookups search, or, when the dictionary is
// indexed (neighbour_cache.h), as marks by dictionary position (every word a
// search reaches is a dictionary word, a root word apart).
struct SearchWork {
  int32_t word_length = 0;  // of the work tables and this search
  // Each holds two columns (side 1, side 2) of the length's frontier_capacity
  // rows (solver/path_tables.h), wide enough for the longest ladder's halves.
  std::unique_ptr<char[]> frontier_table;
  std::unique_ptr<char[]> next_table;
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
  WordField arrangement_scratch[kArrangementCapacity];  // Rearrangements' other list
  NeighbourCache cache;
  WordField visited_words[2][kVisitedStorage];       // behind sides[1] and sides[2].visited
  uint32_t visited_marks[2][kMostIndexedWords + 1];  // behind their visited_mark
};

// The workspace's storage, made on its first search, and its work tables
// made again whenever the workspace's word length changes: the tables are left
// uninitialised (pages a search never reaches are never touched), the marks
// cleared.
SearchWork& WorkOf(SearchWorkspace& workspace);

}  // namespace lockup
