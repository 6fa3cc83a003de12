// Ladder lines: one message when the line fits, otherwise several, each with
// whole words, each ending in "(Strike any key...)" and waiting for a key.
#include "game/ladder_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

// Distinct five-letter words "aaaaa", "aaaab", ...
std::string NumberedWord(int32_t number) {
  std::string letters(5, 'a');
  for (int32_t k = 4; k >= 0 && number > 0; --k, number /= 26) {
    letters[static_cast<size_t>(k)] = static_cast<char>('a' + number % 26);
  }
  return letters;
}

struct LadderGame {
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  LadderText ladder{};
  std::vector<std::string> words;

  LadderGame(std::string_view name, int32_t word_count) {
    ResetScriptedTerminal();
    game->player_count = 1;
    game->word_length = 5;
    name.copy(game->players[1].name, name.size());
    game->players[1].name_length = static_cast<int32_t>(name.size());
    for (int32_t k = 0; k < word_count; ++k) {
      words.push_back(NumberedWord(k));
      words.back().copy(ladder.text + 5 * k, 5);
    }
  }
};

// The words of the messages, in order, with the head and tails taken off.
std::vector<std::string> WordsShown(std::string_view head, std::string_view tail) {
  std::vector<std::string> shown;
  for (size_t m = 0; m < MessageLog().size(); ++m) {
    std::string line = MessageLog()[m];
    EXPECT_LE(line.size(), 80u) << line;
    const size_t tail_at = line.rfind(tail);
    EXPECT_EQ(tail_at + tail.size(), line.size()) << "every part ends with the tail: " << line;
    if (m == 0) {
      EXPECT_EQ(line.rfind(head, 0), 0u) << line;
      line.erase(0, head.size());
    }
    line.erase(tail_at - (m == 0 ? head.size() : 0));
    for (size_t at = 0; at < line.size(); at += 6) shown.push_back(line.substr(at, 5));
  }
  return shown;
}

TEST(LadderLines, ALadderThatFitsIsOneMessage) {
  LadderGame g("Ann", 4);
  ScriptKeys("x");
  ShowNamedLadderLine(*g.game, 1, g.ladder, 4);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0], "For Ann:  aaaaa aaaab aaaac aaaad   (Strike any key...)");
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST(LadderLines, ALongFiveLetterLadderIsSplitWithAKeyWaitEach) {
  LadderGame g("Alexandria", 23);
  ScriptKeys(std::string(3, 'x'));
  ShowNamedLadderLine(*g.game, 1, g.ladder, 23);
  EXPECT_EQ(UnreadKeyCount(), 0) << "one key for each of the " << MessageLog().size() << " parts";
  EXPECT_EQ(MessageLog().size(), 3u);
  EXPECT_EQ(WordsShown("For Alexandria:  ", "  (Strike any key...)"), g.words);
}

TEST(LadderLines, TheLongestLaddersAreShownWholeAndNoFurtherThanTheirText) {
  // 57 five-letter words fill the ladder text; a longer count reads no further.
  for (int32_t length : {57, 70}) {
    LadderGame g("", 57);
    ScriptKeys(std::string(20, 'x'));
    ShowLadderLine(*g.game, g.ladder, length);
    const int32_t parts = static_cast<int32_t>(MessageLog().size());
    EXPECT_EQ(UnreadKeyCount(), 20 - parts);
    EXPECT_EQ(WordsShown("", " (Strike any key...)"), g.words) << length;
  }
}

}  // namespace
}  // namespace lockup
