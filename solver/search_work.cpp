#include "solver/search_work.h"

#include <algorithm>

#include "solver/search_tables.h"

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
      std::fill(work.visited_marks[s - 1], work.visited_marks[s - 1] + kMostIndexedWords + 1, 0u);
    }
  }
  return *workspace.work;
}

}  // namespace lockup
