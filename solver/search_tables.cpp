#include "solver/search_tables.h"

#include "solver/search_bounds.h"

namespace lockup {

// Ours: longer ladders and tables no list of up to 5800 words can fill.
SearchLimits LimitsForWordLength(int32_t word_length) {
  // max_ladder_words: the longest ladder (max_ladder_words - 1 words) must fit
  // the 288-character ladder text.
  switch (word_length) {
    case 3:
      return SearchLimits{kWorstVisited3, 96, kWorstVisited3};
    case 4:
      return SearchLimits{kWorstVisited4, 72, kWorstVisited4};
    case 5:
      return SearchLimits{kWorstVisited5, 58, kWorstVisited5};
    default:
      return SearchLimits{0, 0, 0};
  }
}

void CreateSearchTables(SearchTables& tables, int32_t word_length) {
  const SearchLimits limits = LimitsForWordLength(word_length);
  tables.word_length = word_length;
  tables.frontier_capacity = limits.frontier_capacity;
  tables.max_ladder_words = limits.max_ladder_words;
  tables.row_width = (limits.max_ladder_words / 2) * word_length;
  // Default-initialised: pages a search never reaches are never touched.
  const size_t table_size =
      2 * static_cast<size_t>(tables.frontier_capacity) * static_cast<size_t>(tables.row_width);
  tables.frontier_table.reset(new char[table_size]);
  tables.next_table.reset(new char[table_size]);
}

}  // namespace lockup
