// What every ladder search borrows from its caller: a workspace, holding the
// word length, the two work tables sized by the search limits for that
// length, and the rest of the solver's storage. The solver keeps nothing of
// its own between calls: whoever owns a workspace (the game, the `ladder`
// tool, a test, a computer player's what-if search) can search beside any
// other.
#pragma once

#include <cstdint>
#include <memory>

namespace lockup {

struct SearchLimits {
  int32_t frontier_capacity;     // rows of each column of the work tables
  int32_t longest_ladder_words;  // the longest ladder a search returns
  int32_t visited_capacity;      // words one side's visited list can hold
};

// The limits for 3, 4 and 5 letters; any other length gets all zeros.
SearchLimits LimitsForWordLength(int32_t word_length);

struct SearchWork;  // solver/search_work.h
struct SearchWorkDeleter {
  void operator()(SearchWork* work) const;
};

// The solver's storage between and during searches: the work tables (made
// for `word_length` by the first search of that length), each side's visited
// words and the neighbour cache (about 3.5 MB besides the tables, made by the
// first search and kept, so that later searches over the same dictionary
// reuse the cache). One search at a time per workspace.
//
// `literal_search` makes its searches look every neighbour and visited word
// up by halving, as the search is specified, instead of through the cache and
// the visited marks: the same answers, slower. `longest_ladder_words` below
// the limit for the length cuts the searches shorter. Both are for tests and
// measurements.
struct SearchWorkspace {
  int32_t word_length = 0;  // the dictionary's; set before searching
  bool literal_search = false;
  int32_t longest_ladder_words = 0;  // 0: the limit for the word length
  std::unique_ptr<SearchWork, SearchWorkDeleter> work;
};

}  // namespace lockup
