/*
 * Feeds the word list loader small files made on the spot and checks either the entries it stores
 * or the console text, last words and exit status it stops with. LoadWordList receives only a
 * game, so each test puts its files in a ScratchDirectory that must stay alive during the load.
 * Expected stops arrive as a ScriptedStop through RunUntilStop, and the console is read
 * afterwards. The terminal is shared state and is reset before each load, or lines of an earlier
 * one would mix in. The last two tests call ReadWordListFile directly to choose the path and the
 * capacity themselves.
 */
#include "game/word_list_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "screen/terminal.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using testing::RunUntilStop;
using testing::ScratchDirectory;

// Each entry is taken at its full fixed width, padding included, so a three-letter word compares
// as "ant" plus two blanks. The explicit length matters because the letters fill the field without
// a terminator.
std::vector<std::string> Entries(const GameState& game) {
  std::vector<std::string> entries;
  for (int32_t k = 0; k < game.word_count; ++k) {
    entries.emplace_back(game.word_list[k].letters, kPoolEntryWidth);
  }
  return entries;
}

std::unique_ptr<GameState> GameOfLength(int32_t word_length) {
  auto game = std::make_unique<GameState>();
  game->word_length = word_length;
  return game;
}

// The word list loaded from `contents`, or a failure when it stops.
std::vector<std::string> Loaded(int32_t word_length, const std::string& contents) {
  ResetScriptedTerminal();
  ScratchDirectory scratch;
  scratch.WriteFile("words." + std::to_string(word_length) + "le", contents);
  auto game = GameOfLength(word_length);
  try {
    LoadWordList(*game);
  } catch (const ScriptedStop& stop) {
    // ADD_FAILURE does not return, so the caller still gets whatever entries were stored, and its
    // own comparison may fail as well.
    ADD_FAILURE() << "stopped: " << stop.last_words;
  }
  return Entries(*game);
}

struct Stopped {
  std::vector<std::string> console;
  ScriptedStop stop;
};

// Neither resets the terminal nor makes a directory: the caller does both first, which lets it
// prepare missing files, links or directories that StoppedOn cannot.
Stopped LoadUntilStop(int32_t word_length) {
  auto game = GameOfLength(word_length);
  ScriptedStop stop = RunUntilStop([&] { LoadWordList(*game); });
  // The console must be read after the load has stopped; the result keeps its own copy of the
  // lines, so a later reset does not change it.
  return {ConsoleLines(), stop};
}

Stopped StoppedOn(int32_t word_length, const std::string& contents) {
  ResetScriptedTerminal();
  ScratchDirectory scratch;
  scratch.WriteFile("words." + std::to_string(word_length) + "le", contents);
  return LoadUntilStop(word_length);
}

TEST(LoadWordList, ReadsTheFileOfTheChosenLengthOnly) {
  ResetScriptedTerminal();
  ScratchDirectory scratch;
  // The neighbouring lengths hold capitals, which the loader refuses, so opening either of them
  // would stop the load instead of passing unnoticed.
  scratch.WriteFile("words.3le", "NOT A LIST\n");
  scratch.WriteFile("words.4le", "bake\ncake\nlake\n");
  scratch.WriteFile("words.5le", "NOT A LIST\n");
  auto game = GameOfLength(4);
  LoadWordList(*game);
  EXPECT_EQ(Entries(*game), (std::vector<std::string>{"bake ", "cake ", "lake "}));
  EXPECT_TRUE(ConsoleLines().empty());
}

TEST(LoadWordList, AcceptsEitherLineEndAndALastLineWithout) {
  const std::vector<std::string> expected = {"ant  ", "bee  ", "cat  "};
  EXPECT_EQ(Loaded(3, "ant\nbee\ncat\n"), expected);
  EXPECT_EQ(Loaded(3, "ant\r\nbee\r\ncat\r\n"), expected);
  EXPECT_EQ(Loaded(3, "ant\r\nbee\ncat"), expected);
  // A return at the very end of the file, with no newline behind it, does not become part of the
  // word.
  EXPECT_EQ(Loaded(3, "ant\nbee\ncat\r"), expected);
}

TEST(LoadWordList, IgnoresCharactersAfterTheWord) {
  EXPECT_EQ(Loaded(4, "abcdef\nabce x\nabcf\t9\r\n"),
            (std::vector<std::string>{"abcd ", "abce ", "abcf "}));
  // Only one return belongs to the line end; the extra one counts as an ignored character after
  // the three letters.
  EXPECT_EQ(Loaded(3, "ant\r\r\nbee"), (std::vector<std::string>{"ant  ", "bee  "}));
}

TEST(LoadWordList, AnEmptyFileGivesNoWords) {
  // A load that stopped could also leave no entries, but Loaded reports that as a failure, so the
  // two cases stay apart.
  EXPECT_TRUE(Loaded(5, "").empty());
}

TEST(LoadWordList, AFullTableIsAcceptedAndOneLineMoreIsRefused) {
  std::string contents;
  for (int32_t k = 0; k < kWordListCapacity + 1; ++k) {
    // Writes k as three base-26 digits, giving distinct words in ascending order, so that only the
    // capacity can be the reason for a refusal: 0 is "aaa", 27 is "abb" and 5800 is "ipc".
    const char word[] = {static_cast<char>('a' + k / (26 * 26) % 26),
                         static_cast<char>('a' + k / 26 % 26), static_cast<char>('a' + k % 26),
                         '\n'};
    contents.append(word, sizeof word);
    // At this point the text holds exactly as many lines as the table takes; the loop then adds
    // the single line too many for the check below.
    if (k + 1 == kWordListCapacity) {
      ASSERT_EQ(Loaded(3, contents).size(), static_cast<size_t>(kWordListCapacity));
    }
  }
  const Stopped stopped = StoppedOn(3, contents);
  ASSERT_FALSE(stopped.console.empty());
  EXPECT_EQ(stopped.console.back(),
            "Bad word list file words.3le, line 5801: more than 5800 words.");
  EXPECT_EQ(stopped.stop.last_words, "Stop - Program terminated.");
  EXPECT_EQ(stopped.stop.status, kExitError);
}

TEST(LoadWordList, RefusesABadListNamingTheLine) {
  struct Case {
    const char* name;
    int32_t word_length;
    std::string contents;
    std::string message;
  };
  const std::string bad4 = "Bad word list file words.4le, line ";
  const std::string not_a_word = ": not a word of 4 letters a to z.";
  const std::string out_of_order = ": out of order or repeated.";
  // Only the leading letters that are kept take part in the order check: "cats" and "catz" at
  // length 3 are both "cat", hence a repeat. The zero byte case passes its length of 10, since a
  // plain literal would end at the zero.
  const Case cases[] = {
      {"capital letter", 4, "bake\nCake\n", bad4 + "2" + not_a_word},
      {"digit", 4, "bak3\n", bad4 + "1" + not_a_word},
      {"too short", 4, "bake\ncak\nlake\n", bad4 + "2" + not_a_word},
      {"too short before the return", 4, "bake\r\ncak\r\n", bad4 + "2" + not_a_word},
      {"empty line", 4, "bake\n\ncake\n", bad4 + "2" + not_a_word},
      {"blank inside", 4, "ba e\n", bad4 + "1" + not_a_word},
      {"byte above 127", 4, "bake\ncaf\xc3\xa9\n", bad4 + "2" + not_a_word},
      {"zero byte", 4, std::string("bake\nca\0e\n", 10), bad4 + "2" + not_a_word},
      {"last line without end", 4, "bake\ncak", bad4 + "2" + not_a_word},
      {"repeated", 4, "bake\ncake\ncake\n", bad4 + "3" + out_of_order},
      {"descending", 4, "bake\nlake\ncake\n", bad4 + "3" + out_of_order},
      {"same first letters", 3, "cats\ncatz\n",
       "Bad word list file words.3le, line 2" + out_of_order},
  };
  for (const Case& c : cases) {
    const Stopped stopped = StoppedOn(c.word_length, c.contents);
    // Exactly one line is expected, and the assertion also guards the index below; if it fails,
    // the remaining cases do not run.
    ASSERT_EQ(stopped.console.size(), 1u) << c.name;
    EXPECT_EQ(stopped.console[0], c.message) << c.name;
    EXPECT_EQ(stopped.stop.last_words, "Stop - Program terminated.") << c.name;
    EXPECT_EQ(stopped.stop.status, kExitError) << c.name;
  }
}

TEST(LoadWordList, AMissingFileGivesTheNotFoundTextAndABlankStop) {
  const std::vector<std::string> expected = {
      "",
      "Word lists not found in current drive and directory.",
      "Please set current drive and directory to drive and directory ",
      "containing game program and word list files, then restart program.",
      "",
  };
  {
    ResetScriptedTerminal();
    ScratchDirectory scratch;
    scratch.WriteFile("words.3le", "ant\n");  // another length does not help
    const Stopped stopped = LoadUntilStop(5);
    EXPECT_EQ(stopped.console, expected);
    // The last words are a single blank here, unlike the stop for a bad list, because the console
    // text already says everything.
    EXPECT_EQ(stopped.stop.last_words, " ");
    EXPECT_EQ(stopped.stop.status, kExitError);
  }
  {
    // A link to a file that has gone is a missing file too.
    ResetScriptedTerminal();
    ScratchDirectory scratch;
    std::filesystem::create_symlink("gone", scratch.path() / "words.4le");
    const Stopped stopped = LoadUntilStop(4);
    EXPECT_EQ(stopped.console, expected);
    EXPECT_EQ(stopped.stop.last_words, " ");
  }
}

TEST(LoadWordList, OtherOpenFailuresGiveTheGeneralErrorWithItsNumber) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*make)(const std::filesystem::path& file);
    int error_number;
  };
  // On Linux a directory can be opened for reading and gives EISDIR only when read, yet the text
  // expected is the one for a failed open. Resolving the link to itself never reaches a file,
  // which gives ELOOP.
  const Case cases[] = {
      {"a directory",
       [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, EISDIR},
      {"a link to itself",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink(file, file); },
       ELOOP},
  };
  for (const Case& c : cases) {
    ResetScriptedTerminal();
    ScratchDirectory scratch;
    c.make(scratch.path() / "words.3le");
    const Stopped stopped = LoadUntilStop(3);
    EXPECT_EQ(stopped.console,
              (std::vector<std::string>{"General error opening wordlist file, err # " +
                                        std::to_string(c.error_number)}))
        << c.name;
    EXPECT_EQ(stopped.stop.last_words, "Stop - Program terminated.") << c.name;
    EXPECT_EQ(stopped.stop.status, kExitError) << c.name;
  }
}

TEST(LoadWordList, AnUnreadableFileGivesTheGeneralError) {
  ResetScriptedTerminal();
  ScratchDirectory scratch;
  scratch.WriteFile("words.3le", "ant\n");
  chmod("words.3le", 0);
  // A user such as root can read the file despite its empty permissions; the load would then
  // succeed and there would be no stop to check.
  if (access("words.3le", R_OK) == 0) GTEST_SKIP() << "running with the right to read anything";
  const Stopped stopped = LoadUntilStop(3);
  EXPECT_EQ(stopped.console,
            (std::vector<std::string>{"General error opening wordlist file, err # " +
                                      std::to_string(EACCES)}));
  EXPECT_EQ(stopped.stop.last_words, "Stop - Program terminated.");
}

TEST(ReadWordListFile, AReadFailureGivesTheReadErrorWithItsNumber) {
  // Reading this process's own memory at address 0 fails with an I/O error.
  if (access("/proc/self/mem", R_OK) != 0) GTEST_SKIP() << "no /proc/self/mem here";
  ResetScriptedTerminal();
  PoolEntry entries[4] = {};
  int32_t count = -1;
  // This path passes the open and fails in the read, so the text differs from that of the open
  // failures above.
  const ScriptedStop stop =
      RunUntilStop([&] { ReadWordListFile("/proc/self/mem", 3, entries, 4, count); });
  EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{"Error reading dictionary file, error # " +
                                                      std::to_string(EIO)}));
  EXPECT_EQ(stop.last_words, "Stop - Program terminated.");
  EXPECT_EQ(stop.status, kExitError);
}

TEST(ReadWordListFile, NeverWritesPastTheCapacityGiven) {
  ResetScriptedTerminal();
  ScratchDirectory scratch;
  scratch.WriteFile("list.txt", "ant\nbee\ncat\ndog\n");
  PoolEntry entries[4] = {};
  // The array has four slots but the call below states a capacity of three, so this marker shows
  // any write to the slot beyond it.
  entries[3] = PoolEntry{{'#', '#', '#', '#', '#'}};
  int32_t count = 0;
  const ScriptedStop stop =
      RunUntilStop([&] { ReadWordListFile("list.txt", 3, entries, 3, count); });
  EXPECT_EQ(ConsoleLines(),
            (std::vector<std::string>{"Bad word list file list.txt, line 4: more than 3 words."}));
  EXPECT_EQ(stop.last_words, "Stop - Program terminated.");
  EXPECT_EQ(std::string(entries[3].letters, kPoolEntryWidth), "#####");
  // The words accepted before the refusal remain counted, although the fourth line stopped the
  // load.
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace lockup
