#include "solver/ladder_search.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "solver/neighbours.h"
#include "solver/search_work.h"
#include "tests/solver/search_fixtures.h"
#include "tests/support/game_fixtures.h"

namespace lockup::testing {
namespace {

std::string Blanks(size_t n) {
  return std::string(n, ' ');
}

TEST(LadderSearch, EndWordsOneMoveApartGiveATwoWordLadder) {
  const TinyDictionary dictionary(3, {"cat", "cot", "dog"});
  const SearchOutcome outcome = Search(dictionary, "cat", "cot");
  EXPECT_EQ(outcome.line, "cat cot");
  EXPECT_EQ(outcome.length, 2);
  EXPECT_EQ(std::string(outcome.text.text, 50), "catcot" + Blanks(44));
  EXPECT_EQ(std::string(outcome.text.text + 50, 238), std::string(238, '#'));  // untouched
}

// Every "No solution--" text, character for character; characters 51 on and
// result_length stay as they were.
TEST(LadderSearch, NoSolutionTextsAreLaidOutExactly) {
  struct Case {
    std::vector<std::string> words;
    const char* start;
    const char* target;
    int32_t longest_ladder_words;  // 0: the game's limit
    std::string text;              // characters 1 to 50
  };
  const Case cases[] = {
      // The start word has no neighbour: side 1 at once.
      {{"cat", "dog", "dot"}, "cat", "dog", 0, "No solution--no breakout on" + Blanks(6) + "1"},
      // The target has none: found when side 2 first expands (side 1 has two paths).
      {{"cat", "cot", "cut", "dog"},
       "cat",
       "dog",
       0,
       "No solution--no breakout on" + Blanks(6) + "2"},
      // Side 1 runs dry: cat - cot, then nothing new.
      {{"cat", "cot", "dig", "dog"},
       "cat",
       "dog",
       0,
       "No solution--no available new" + Blanks(19) + "1"},
      // Side 2 runs dry: dog - dig, then nothing new.
      {{"cat", "cot", "cut", "dig", "dog"},
       "cat",
       "dog",
       0,
       "No solution--no available new" + Blanks(19) + "2"},
      // Both sides at half the limit.
      {{"cat", "cot", "dot", "dog"}, "cat", "dog", 3, "No solution--     length exceeds max."},
  };
  for (const Case& c : cases) {
    const TinyDictionary dictionary(3, c.words);
    const SearchOutcome outcome = Search(dictionary, c.start, c.target, c.longest_ladder_words, 41);
    std::string expected = c.text;
    expected.resize(50, ' ');
    EXPECT_EQ(std::string(outcome.text.text, 50), expected) << c.start << " " << c.target;
    EXPECT_EQ(std::string(outcome.text.text + 50, 238), std::string(238, '#'));
    EXPECT_EQ(outcome.length, 41);
  }
}

TEST(LadderSearch, ABreakoutEndsTheSearchEvenWithOtherOpenPaths) {
  // The start word cat is not in the list, so cab, reached from it, has no
  // neighbour at all; cot, on the next open path, would have had one.
  const TinyDictionary dictionary(3, {"cab", "cot", "dig", "dog", "dot", "dug", "fog", "hog"});
  EXPECT_EQ(Search(dictionary, "cat", "dog").line, "No solution--no breakout on" + Blanks(6) + "1");
}

TEST(LadderSearch, TieGoesToSide1AndTheFirstPathAndCandidateWin) {
  // Six shortest ladders from aaa to bbb. Side 1 expands first (aab, aba, baa),
  // then side 2 (abb, bab, bba), then side 1 again on a tie: its first path
  // (aab) meets at its first new candidate (abb).
  const TinyDictionary dictionary(3, {"aaa", "aab", "aba", "abb", "baa", "bab", "bba", "bbb"});
  EXPECT_EQ(Search(dictionary, "aaa", "bbb").line, "aaa aab abb bbb");
  EXPECT_EQ(Search(dictionary, "bbb", "aaa").line, "bbb abb aab aaa");
}

TEST(LadderSearch, Side2MeetsSide1AtItsThirdLevel) {
  // Side 1 grows cat, cot, then {cox, dot}; side 2 then expands twice (dig,
  // dog) and meets dot at position 3 of side 1's paths.
  const TinyDictionary dictionary(3, {"cat", "cot", "cox", "dig", "dog", "dot"});
  const SearchOutcome outcome = Search(dictionary, "cat", "dig");
  EXPECT_EQ(outcome.line, "cat cot dot dog dig");
  EXPECT_EQ(outcome.length, 5);
}

TEST(LadderSearch, ASideAtHalfTheLimitIsNotExpandedAgain) {
  // dot - cot - cat - car, and zzz - zzy. With at most 5 words side 1 stops at
  // level 3 though its frontier is never the larger, and side 2 runs dry;
  // with the game's limit side 1 goes on and runs dry itself.
  const TinyDictionary dictionary(3, {"car", "cat", "cot", "dot", "zzy", "zzz"});
  EXPECT_EQ(Search(dictionary, "dot", "zzz", 5).line,
            "No solution--no available new" + Blanks(19) + "2");
  EXPECT_EQ(Search(dictionary, "dot", "zzz").line,
            "No solution--no available new" + Blanks(19) + "1");
}

TEST(LadderSearch, GoesThroughAnAnagram) {
  const TinyDictionary dictionary(3, {"act", "ant", "cat"});
  EXPECT_EQ(Search(dictionary, "cat", "ant").line, "cat act ant");
}

TEST(LadderSearch, OneLetterNeighboursComeBeforeAnagrams) {
  // bat (one letter) and act (anagram) both lead to a shortest ladder.
  const TinyDictionary dictionary(3, {"act", "bat", "cat", "tat"});
  const WordField head = Field("cat");
  SearchWorkspace workspace;
  SearchWork& work = WorkOf(workspace);
  CollectNeighbours(work, head, 3, dictionary.View(), dictionary.Count());
  ASSERT_EQ(work.candidate_count, 3);
  EXPECT_EQ(std::string(work.candidates[0].letters, 3), "bat");
  EXPECT_EQ(std::string(work.candidates[1].letters, 3), "tat");
  EXPECT_EQ(std::string(work.candidates[2].letters, 3), "act");
}

TEST(LadderSearch, RepeatedAnagramsAreTakenAsOftenAsTheyArise) {
  // deed and dede share their letters twice over: each arrangement of deed
  // spells dede 4 times, and each becomes a path of its own.
  const TinyDictionary dictionary(4, {"dede", "deed", "feed", "zzzy", "zzzz"});
  SearchWorkspace workspace;
  SearchWork& work = WorkOf(workspace);
  CollectNeighbours(work, Field("deed"), 4, dictionary.View(), dictionary.Count());
  std::vector<std::string> candidates;
  for (int32_t k = 0; k < work.candidate_count; ++k) {
    candidates.emplace_back(work.candidates[k].letters, 4);
  }
  EXPECT_EQ(candidates, (std::vector<std::string>{"feed", "dede", "dede", "dede", "dede"}));

  EXPECT_EQ(Search(dictionary, "feed", "dede").line, "feed deed dede");
  // Unreachable target: side 1 visits deed's anagram four times over.
  const SearchOutcome outcome = Search(dictionary, "deed", "zzzz");
  EXPECT_EQ(outcome.line, "No solution--no available new" + Blanks(19) + "2");
  EXPECT_EQ(LastSearchPeaks(FixtureWorkspace()).visited_side_1, 1 + 1 + 4);
  EXPECT_EQ(LastSearchPeaks(FixtureWorkspace()).new_paths, 5);
}

TEST(LadderSearch, ACaseOfTheVisitedBoundIsReached) {
  // One anagram class of pattern aaab: its first word enters once, the three
  // others six times each, 1 + 3 * 6 entries.
  const TinyDictionary dictionary(4, {"aaab", "aaba", "abaa", "baaa", "zzzy", "zzzz"});
  Search(dictionary, "aaab", "zzzz");
  EXPECT_EQ(LastSearchPeaks(FixtureWorkspace()).visited_side_1, 19);
  EXPECT_EQ(LastSearchPeaks(FixtureWorkspace()).new_paths, 18);
}

TEST(LadderSearch, AHeadWordWithOver150NeighboursStopsWithKdx07) {
  for (int32_t anagrams : {25, 26}) {
    std::vector<std::string> words = CrowdedAbcde(anagrams);
    words.push_back("zzzzz");
    const TinyDictionary dictionary(5, words);
    if (anagrams == 25) {
      EXPECT_EQ(Search(dictionary, "abcde", "zzzzz").line,
                "No solution--no breakout on" + Blanks(6) + "2");
    } else {
      for (bool literal : {true, false}) {
        const ScriptedStop stop =
            RunUntilStop([&] { SearchOnce(literal, dictionary, "abcde", "zzzzz"); });
        EXPECT_EQ(stop.last_words, "Error number KDX07; STOP");
        FixtureWorkspace().literal_search = false;
      }
    }
  }
}

// A chain of words in which each word is one letter from the next and no other
// two words are one move apart, so its ends are joined by exactly one ladder.
std::vector<std::string> Chain(int32_t word_length, int32_t words) {
  auto one_move = [](const std::string& a, const std::string& b) {
    int32_t differences = 0;
    for (size_t k = 0; k < a.size(); ++k) differences += a[k] != b[k];
    std::string x = a;
    std::string y = b;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return differences == 1 || (x == y && a != b);
  };
  std::vector<std::string> chain = {std::string(static_cast<size_t>(word_length), 'a')};
  while (static_cast<int32_t>(chain.size()) < words) {
    bool extended = false;
    for (int32_t k = 0; k < word_length && !extended; ++k) {
      for (char c = 'a'; c <= 'z' && !extended; ++c) {
        std::string next = chain.back();
        if (next[k] == c) continue;
        next[k] = c;
        bool apart = true;
        for (size_t i = 0; i + 1 < chain.size() && apart; ++i) apart = !one_move(chain[i], next);
        if (apart && std::find(chain.begin(), chain.end(), next) == chain.end()) {
          chain.push_back(next);
          extended = true;
        }
      }
    }
    if (!extended) break;
  }
  return chain;
}

TEST(LadderSearch, TheLongestLadderFitsAndOneMoreExceedsTheLimit) {
  struct Case {
    int32_t word_length;
    int32_t longest;  // words in the longest ladder the search returns
  };
  for (const Case c : {Case{3, 95}, Case{4, 71}, Case{5, 57}}) {
    const std::vector<std::string> chain = Chain(c.word_length, c.longest + 1);
    ASSERT_EQ(static_cast<int32_t>(chain.size()), c.longest + 1);
    const TinyDictionary dictionary(c.word_length, chain);
    std::string expected;
    for (int32_t k = 0; k < c.longest; ++k) expected += (k ? " " : "") + chain[k];
    const SearchOutcome found = Search(dictionary, chain.front(), chain[c.longest - 1]);
    EXPECT_EQ(found.line, expected) << c.word_length;
    EXPECT_EQ(found.length, c.longest);
    // The text reaches past character 50 and leaves the rest as it was.
    const size_t used = static_cast<size_t>(c.longest * c.word_length);
    EXPECT_EQ(std::string(found.text.text + used, 288 - used), std::string(288 - used, '#'));

    const SearchOutcome too_long = Search(dictionary, chain.front(), chain.back());
    EXPECT_EQ(too_long.line, "No solution--     length exceeds max.") << c.word_length;
  }
}

TEST(SearchLimits, LetTheLongestLadderFitTheLadderText) {
  for (int32_t length : {3, 4, 5}) {
    const SearchLimits limits = LimitsForWordLength(length);
    EXPECT_LE(limits.longest_ladder_words * length, kLadderTextWidth);
    EXPECT_GT((limits.longest_ladder_words + 2) * length, kLadderTextWidth);
    EXPECT_GE(limits.frontier_capacity, limits.visited_capacity);
  }
  EXPECT_EQ(LimitsForWordLength(3).longest_ladder_words, 95);
  EXPECT_EQ(LimitsForWordLength(4).longest_ladder_words, 71);
  EXPECT_EQ(LimitsForWordLength(5).longest_ladder_words, 57);
}

TEST(LadderLine, EachKindOfAnswerHasItsLine) {
  LadderAnswer answer;
  answer.kind = LadderKind::kNothingNew;
  answer.side = 2;
  EXPECT_EQ(LadderLine(answer, 3), "No solution--no available new                   2");
  answer.kind = LadderKind::kNoBreakout;
  answer.side = 1;
  EXPECT_EQ(LadderLine(answer, 3), "No solution--no breakout on      1");
  answer.kind = LadderKind::kTooLong;
  EXPECT_EQ(LadderLine(answer, 3), "No solution--     length exceeds max.");
  answer.kind = LadderKind::kFound;
  answer.word_count = 3;
  std::memset(answer.ladder.text, 'x', sizeof answer.ladder.text);  // past the ladder: not read
  std::memcpy(answer.ladder.text, "catcotdot", 9);
  EXPECT_EQ(LadderLine(answer, 3), "cat cot dot");
}

}  // namespace
}  // namespace lockup::testing
