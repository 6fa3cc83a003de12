// What every ladder search borrows from its caller: the two work tables and
// the search limits for each word length, which the game creates once, right
// after the word length is known; and a workspace, the rest of the solver's
// storage. The solver keeps nothing of its own between calls: whoever owns a
// workspace (the game, the `ladder` tool, a test, a computer player's what-if
// search) can search beside any other.
#pragma once

#include <cstdint>
#include <memory>

namespace lockup {

struct SearchLimits {
  int32_t frontier_capacity;  // rows of each column of the work tables
  int32_t max_ladder_words;   // a ladder of this many words is beyond the limit
  int32_t visited_capacity;   // words one side's visited list can hold
};

// The limits for 3, 4 and 5 letters; any other length gets all zeros.
SearchLimits LimitsForWordLength(int32_t word_length);

// `frontier_table` and `next_table` each hold two columns (side 1, side 2) of
// `frontier_capacity` rows of `row_width` characters: column s, row r (both
// from 1) starts at ((s - 1) * frontier_capacity + (r - 1)) * row_width.
struct SearchTables {
  int32_t word_length = 0;
  int32_t frontier_capacity = 0;
  int32_t max_ladder_words = 0;
  int32_t row_width = 0;  // (max_ladder_words / 2) * word_length
  std::unique_ptr<char[]> frontier_table;
  std::unique_ptr<char[]> next_table;
};

void CreateSearchTables(SearchTables& tables, int32_t word_length);

struct SearchWork;  // solver/search_work.h
struct SearchWorkDeleter {
  void operator()(SearchWork* work) const;
};

// The solver's storage between and during searches: each side's visited
// words, the neighbour cache (about 3.5 MB in all, made by the first search
// and kept, so that later searches over the same dictionary reuse the cache).
// One search at a time per workspace. `literal_search` makes its searches look
// every neighbour and visited word up by halving, as the search is specified,
// instead of through the cache and the visited marks: the same answers,
// slower; for tests and measurements.
struct SearchWorkspace {
  bool literal_search = false;
  std::unique_ptr<SearchWork, SearchWorkDeleter> work;
};

}  // namespace lockup
