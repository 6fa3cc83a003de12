#include "solver/search_work.h"

namespace lockup {

namespace {

WordField visited_words[2][kVisitedStorage];
uint32_t visited_marks[2][kMostIndexedWords + 1];

}  // namespace

SearchWork& TheSearchWork() {
  static SearchWork work = [] {
    SearchWork fresh;
    fresh.sides[1].visited = visited_words[0];
    fresh.sides[2].visited = visited_words[1];
    fresh.sides[1].visited_mark = visited_marks[0];
    fresh.sides[2].visited_mark = visited_marks[1];
    return fresh;
  }();
  return work;
}

}  // namespace lockup
