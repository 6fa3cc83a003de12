#include "solver/search_tables.h"

namespace lockup {

// Placeholder sizes until the solver lands.
SearchLimits LimitsForWordLength(int32_t) {
  return SearchLimits{1, 2};
}

void CreateSearchTables(SearchTables& tables, int32_t word_length) {
  const SearchLimits limits = LimitsForWordLength(word_length);
  tables.word_length = word_length;
  tables.frontier_capacity = limits.frontier_capacity;
  tables.max_ladder_words = limits.max_ladder_words;
  tables.row_width = (limits.max_ladder_words / 2) * word_length;
}

}  // namespace lockup
