/*
 * Checks how a sorted word list is searched from a given position. FindWord takes the position by
 * reference: a match returns 1 and moves it to the word's one-based place, a miss returns 0 and
 * leaves it as it was, so a test sets it before the call and checks it afterwards. FindVisited,
 * called on a search side with no visited words, ends in a program stop instead.
 */
#include "solver/word_lookup.h"

#include <gtest/gtest.h>

#include "screen/terminal_scripted.h"
#include "solver/neighbours.h"
#include "solver/search_work.h"
#include "tests/solver/search_fixtures.h"
#include "tests/support/game_fixtures.h"

namespace lockup::testing {
namespace {

struct LookupCase {
  const char* word;
  // The search begins after this one-based position: 0 takes in the whole list, and 6 of 7 leaves
  // only gnu.
  int32_t start;
  int32_t found;
  int32_t position;  // after the call
};

TEST(FindWord, FindsEveryEntryAndNothingElse) {
  const TinyDictionary list(3, {"bat", "cat", "cot", "dog", "eel", "fig", "gnu"});
  const LookupCase cases[] = {
      {"bat", 0, 1, 1},                                      // first entry
      {"gnu", 0, 1, 7},                                      // last entry
      {"dog", 0, 1, 4}, {"eel", 0, 1, 5}, {"aaa", 0, 0, 0},  // before the first: position unchanged
      {"zzz", 0, 0, 0},                                      // after the last
      {"cow", 0, 0, 0},                                      // between two entries
      {"fig", 4, 1, 6},                                      // from a start position
      {"cat", 4, 0, 4},  // before the start position: not searched
      {"gnu", 6, 1, 7},  // the entry right after the start
      {"aaa", 3, 0, 3},
  };
  for (const LookupCase& c : cases) {
    int32_t position = c.start;
    EXPECT_EQ(FindWord(Field(c.word), 3, list.View(), list.Count(), position), c.found) << c.word;
    EXPECT_EQ(position, c.position) << c.word;
  }
}

TEST(FindWord, ComparesOnlyTheFirstWordLengthCharacters) {
  const TinyDictionary list(3, {"cat", "cot"});
  int32_t position = 0;
  // The s of cats lies past the length of 3, so the field matches cat.
  EXPECT_EQ(FindWord(Field("cats"), 3, list.View(), list.Count(), position), 1);
  EXPECT_EQ(position, 1);
}

TEST(FindWord, FindsNothingInAnEmptyList) {
  const TinyDictionary list(3, {"cat"});
  int32_t position = 0;
  // The count bounds the search, not the view: cat is there to be read, but a count of 0 hides it.
  EXPECT_EQ(FindWord(Field("cat"), 3, list.View(), 0, position), 0);
  EXPECT_EQ(position, 0);
}

TEST(FindWord, FromBeyondTheListBailsOut) {
  ResetScriptedTerminal();
  const TinyDictionary list(3, {"bat", "cat"});
  int32_t position = 3;
  EXPECT_EQ(FindWord(Field("cat"), 3, list.View(), list.Count(), position), 0);
  EXPECT_EQ(position, 3);
  // back() needs at least one line, so an empty console ends the test here.
  ASSERT_FALSE(ConsoleLines().empty());
  EXPECT_EQ(ConsoleLines().back(), "BAILING OUT");
}

TEST(FindVisited, OnAnEmptyListStopsWithKdx06) {
  SearchWorkspace workspace;
  SearchWork& work = WorkOf(workspace);
  work.sides[1].visited_count = 0;
  int32_t position = 0;
  const ScriptedStop stop = RunUntilStop([&] { FindVisited(work, Field("cat"), 3, 1, position); });
  EXPECT_EQ(stop.last_words, "Error number KDX06; STOP");
}

}  // namespace
}  // namespace lockup::testing
