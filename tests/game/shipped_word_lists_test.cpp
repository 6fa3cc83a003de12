// The word lists in data/ are what the game plays with: a hand edit that
// breaks their format, or lets an offensive word back in, fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "screen/terminal_scripted.h"
#include "words/word_list_file.h"

namespace lockup {
namespace {

const std::string kSourceDir = LOCKUP_SOURCE_DIR;

std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool IsLowerCaseWord(const std::string& word, size_t length) {
  if (word.size() != length) return false;
  for (char c : word) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

TEST(ShippedWordLists, AreSortedLowerCaseWordsOfTheirLengthThatFitTheTable) {
  for (int32_t length = 3; length <= 5; ++length) {
    const std::string path = kSourceDir + "/data/words." + std::to_string(length) + "le";
    const std::vector<std::string> lines = LinesOf(path);
    EXPECT_GE(lines.size(), 500u) << path;
    EXPECT_LE(lines.size(), static_cast<size_t>(kWordListCapacity)) << path;
    for (size_t k = 0; k < lines.size(); ++k) {
      // Exactly the word on each line: nothing after it, no carriage return.
      ASSERT_TRUE(IsLowerCaseWord(lines[k], static_cast<size_t>(length)))
          << path << " line " << k + 1;
      if (k > 0) {
        ASSERT_LT(lines[k - 1], lines[k]) << path << " line " << k + 1;
      }
    }

    // And the game's own reader takes them whole.
    static PoolEntry entries[kWordListCapacity];
    int32_t count = 0;
    const WordListReading reading =
        ReadWordListFile(path, length, entries, kWordListCapacity, count, nullptr);
    EXPECT_EQ(reading.problem, WordListProblem::kNone)
        << DescribeWordListProblem(reading, path, kWordListCapacity).Line(0);
    EXPECT_EQ(count, static_cast<int32_t>(lines.size())) << path;
  }
}

TEST(ShippedWordLists, HoldNoWordOfOurOffensiveWordsList) {
  std::set<std::string> offensive;
  for (const std::string& line : LinesOf(kSourceDir + "/tools/offensive-words-extra.txt")) {
    if (!line.empty() && line[0] != '#') offensive.insert(line);
  }
  ASSERT_FALSE(offensive.empty());
  for (int32_t length = 3; length <= 5; ++length) {
    const std::string path = kSourceDir + "/data/words." + std::to_string(length) + "le";
    for (const std::string& word : LinesOf(path)) {
      EXPECT_EQ(offensive.count(word), 0u) << path << " holds " << word;
    }
  }
}

}  // namespace
}  // namespace lockup
