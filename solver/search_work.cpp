/*
 * Gives a search its storage lazily: one SearchWork per workspace, and two large tables replaced
 * when the word length changes.
 */
#include "solver/search_work.h"

#include <algorithm>

#include "solver/search_workspace.h"

namespace lockup {

void SearchWorkDeleter::operator()(SearchWork* work) const {
  delete work;
}

SearchWork& WorkOf(SearchWorkspace& workspace) {
  if (!workspace.work) {
    workspace.work.reset(new SearchWork);
    SearchWork& work = *workspace.work;
    for (int32_t s = 1; s <= 2; ++s) {
      work.sides[s].visited = work.visited_words[s - 1];
      work.sides[s].visited_mark = work.visited_marks[s - 1];
      // The arrays have no initialisers, so `new` leaves them indeterminate; a leftover value
      // could pass for a search's serial.
      std::fill(work.visited_marks[s - 1], work.visited_marks[s - 1] + kMostIndexedWords + 1, 0u);
    }
  }
  SearchWork& work = *workspace.work;
  // A new SearchWork has length 0, so the first call with a real length also allocates the tables.
  if (work.word_length != workspace.word_length) {
    const SearchLimits limits = LimitsForWordLength(workspace.word_length);
    // Each half includes the meeting word: a limit of 95 three-letter words gives rows of 48
    // words, 144 characters.
    const int32_t row_width = (limits.longest_ladder_words + 1) / 2 * workspace.word_length;
    const size_t table_size =
        2 * static_cast<size_t>(limits.frontier_capacity) * static_cast<size_t>(row_width);
    // Default-initialised: pages a search never reaches are never touched.
    work.frontier_table.reset(new char[table_size]);
    work.next_table.reset(new char[table_size]);
    work.word_length = workspace.word_length;
  }
  return work;
}

}  // namespace lockup
