// The game's loading of its dictionary: the file of the chosen length, and
// the stop that a refused file ends the run with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/list_setup.h"
#include "screen/terminal.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using testing::RunUntilStop;
using testing::ScratchDirectory;

// Sets only the word length, from which the loader derives the file name: 4 leads to "words.4le".
std::unique_ptr<GameState> GameOfLength(int32_t word_length) {
  auto game = std::make_unique<GameState>();
  game->word_length = word_length;
  return game;
}

TEST(LoadWordList, ReadsTheFileOfTheChosenLengthOnly) {
  ResetScriptedTerminal();
  ScratchDirectory scratch;
  scratch.WriteFile("words.3le", "NOT A LIST\n");
  scratch.WriteFile("words.4le", "bake\ncake\nlake\n");
  scratch.WriteFile("words.5le", "NOT A LIST\n");
  auto game = GameOfLength(4);
  LoadWordList(*game);
  // Asserted rather than expected, because the next check reads the third entry and means nothing
  // if fewer were loaded.
  ASSERT_EQ(game->word_count, 3);
  // The entry is five characters wide, so a four-letter word carries one blank.
  EXPECT_EQ(std::string(game->word_list[2].letters, kPoolEntryWidth), "lake ");
  EXPECT_TRUE(ConsoleLines().empty());
}

TEST(LoadWordList, ARefusedListEndsTheRunWithItsMessageAndTheStopLine) {
  ResetScriptedTerminal();
  ScratchDirectory scratch;
  scratch.WriteFile("words.4le", "bake\nCake\n");
  auto game = GameOfLength(4);
  // The stop is caught here, which leaves the console lines available for the checks that follow.
  const ScriptedStop stop = RunUntilStop([&] { LoadWordList(*game); });
  EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{
                                "Bad word list file words.4le, line 2: not a word of 4 letters "
                                "a to z."}));
  EXPECT_EQ(stop.last_words, "Stop - Program terminated.");
  EXPECT_EQ(stop.status, kExitError);
}

TEST(LoadWordList, AMissingFileGivesTheNotFoundTextAndABlankStop) {
  ResetScriptedTerminal();
  ScratchDirectory scratch;
  scratch.WriteFile("words.3le", "ant\n");  // another length does not help
  auto game = GameOfLength(5);
  const ScriptedStop stop = RunUntilStop([&] { LoadWordList(*game); });
  EXPECT_EQ(ConsoleLines(),
            (std::vector<std::string>{
                "",
                "Word lists not found in current drive and directory.",
                "Please set current drive and directory to drive and directory ",
                "containing game program and word list files, then restart program.",
                "",
            }));
  // The blank last words still go with the error status, so a caller of the program can tell that
  // the run failed.
  EXPECT_EQ(stop.last_words, " ");
  EXPECT_EQ(stop.status, kExitError);
}

// The list itself is valid and would load, so the key alone can cause this stop.
TEST(LoadWordList, CtrlCStruckWhileTheListIsReadEndsTheRun) {
  ResetScriptedTerminal();
  ScratchDirectory scratch;
  scratch.WriteFile("words.3le", "ant\nbee\n");
  // The key is queued before the load starts and is therefore already waiting when the loader
  // looks at the keyboard. A loader that took no notice of keys would finish normally and give no
  // stop.
  ScriptKeys("\x03");
  auto game = GameOfLength(3);
  const ScriptedStop stop = RunUntilStop([&] { LoadWordList(*game); });
  EXPECT_EQ(stop.last_words, "^C");
  // Ctrl-C has its own exit status, distinct from the one for a refused or missing list.
  EXPECT_EQ(stop.status, kExitCtrlC);
}

}  // namespace
}  // namespace lockup
