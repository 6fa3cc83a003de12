// Workspaces share nothing: searches in one are not changed by searches in
// another, over another word pool, running in between.
#include "solver/search_workspace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "solver/ladder_search.h"
#include "tests/solver/search_fixtures.h"
#include "tests/support/game_fixtures.h"

namespace lockup::testing {
namespace {

struct Answer {
  int32_t length;
  std::string text;  // all 288 characters
};

Answer SearchIn(SearchWorkspace& workspace, const TinyDictionary& dictionary,
                const std::string& start, const std::string& target) {
  const WordField pair[2] = {Field(start), Field(target)};
  Answer answer{-7, ""};
  LadderText text;
  std::memset(text.text, '#', sizeof text.text);
  workspace.word_length = dictionary.word_length;
  const LadderAnswer found = LadderSearch(pair, dictionary.View(), dictionary.Count(), workspace);
  WriteLadderText(found, dictionary.word_length, answer.length, text);
  answer.text.assign(text.text, sizeof text.text);
  return answer;
}

TEST(SearchWorkspace, TwoOverTwoPoolsAnswerAsOneUsedInTurn) {
  // The shipped four-letter list and the same list with every third word
  // deleted: the same words mostly, different ladders often.
  const std::vector<std::string> words = ShippedWords(4);
  ASSERT_FALSE(words.empty()) << "data/words.4le is missing or empty";
  std::vector<std::string> thinned;
  for (size_t k = 0; k < words.size(); ++k) {
    if (k % 3 != 0) thinned.push_back(words[k]);
  }
  const TinyDictionary pools[2] = {TinyDictionary(4, words), TinyDictionary(4, thinned)};

  SearchWorkspace shared;  // takes both pools in turn, its cache rebuilt each time
  SearchWorkspace own[2];  // one per pool, searched alternately
  std::mt19937 random(13);
  std::uniform_int_distribution<size_t> pick(0, thinned.size() - 1);
  int32_t differing = 0;
  for (int32_t n = 0; n < 300; ++n) {
    const std::string start = thinned[pick(random)];
    const std::string target = thinned[pick(random)];
    Answer answers[2];
    for (int32_t p = 0; p < 2; ++p) {
      const Answer in_turn = SearchIn(shared, pools[p], start, target);
      answers[p] = SearchIn(own[p], pools[p], start, target);
      ASSERT_EQ(answers[p].text, in_turn.text) << start << " " << target << " pool " << p;
      ASSERT_EQ(answers[p].length, in_turn.length) << start << " " << target << " pool " << p;
    }
    if (answers[0].text != answers[1].text) ++differing;
  }
  // Otherwise the pools would not tell a mixed-up cache from a sound one.
  EXPECT_GT(differing, 50);
}

TEST(SearchWorkspace, PeaksBelongToTheirWorkspace) {
  const TinyDictionary dictionary(4, {"aaab", "aaba", "abaa", "baaa", "zzzy", "zzzz"});
  SearchWorkspace first;
  SearchWorkspace second;
  SearchIn(first, dictionary, "aaab", "zzzz");
  EXPECT_EQ(LastSearchPeaks(first).visited_side_1, 19);
  EXPECT_EQ(LastSearchPeaks(second).visited_side_1, 0);  // never searched
  SearchIn(second, dictionary, "zzzy", "zzzz");
  EXPECT_EQ(LastSearchPeaks(first).visited_side_1, 19);
}

TEST(SearchWorkspace, ItsTablesFollowTheWordLength) {
  // One workspace taking the shipped lists in turn answers as a workspace kept
  // for each length: a table made for three letters would be too narrow for
  // five.
  SearchWorkspace shared;
  SearchWorkspace own[6];
  std::mt19937 random(29);
  for (int32_t length : {3, 5, 4, 3, 5}) {
    const std::vector<std::string> words = ShippedWords(length);
    ASSERT_FALSE(words.empty()) << "data/words." << length << "le is missing or empty";
    const TinyDictionary dictionary(length, words);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    for (int32_t n = 0; n < 40; ++n) {
      const std::string start = words[pick(random)];
      const std::string target = words[pick(random)];
      const Answer in_turn = SearchIn(shared, dictionary, start, target);
      const Answer kept = SearchIn(own[length], dictionary, start, target);
      ASSERT_EQ(in_turn.text, kept.text) << start << " " << target;
      ASSERT_EQ(in_turn.length, kept.length) << start << " " << target;
    }
  }
}

TEST(SearchWorkspace, AWordLengthWithoutLimitsStopsTheSearch) {
  for (int32_t length : {0, 2, 6}) {
    const TinyDictionary dictionary(3, {"cat", "cot"});
    SearchWorkspace workspace;
    const ScriptedStop stop = RunUntilStop([&] {
      const WordField pair[2] = {BlankWord(), BlankWord()};
      workspace.word_length = length;
      LadderSearch(pair, dictionary.View(), dictionary.Count(), workspace);
    });
    EXPECT_EQ(stop.last_words, "Error number KDX07; STOP") << length;
  }
}

}  // namespace
}  // namespace lockup::testing
