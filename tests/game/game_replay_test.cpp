// Replaying a recorded game: games played to their end (by computers, so
// that every kind of move turns up without knowing the deal) are replayed
// from their records to the same final board, cell for cell; a record whose
// moves the game rules otherwise, or made with another word list, is refused
// with its line.
#include "game/game_replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/game_driver.h"
#include "game/record_reading.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using testing::ScratchDirectory;

// Three-letter words in a grid of ladders: many ways round, so that the
// computers save, delete and cut each other off.
constexpr char kWords[] =
    "bad\nbag\nban\nbat\nbed\nbeg\nbet\nbid\nbig\nbin\nbit\nbud\nbug\nbun\nbut\n"
    "cad\ncan\ncat\ncod\ncog\ncot\ncud\ncup\ncut\ndad\ndig\ndin\ndog\ndot\ndug\n"
    "fad\nfan\nfat\nfig\nfin\nfit\nfog\nfun\nhad\nhag\nhat\nhid\nhin\nhit\nhog\n"
    "hot\nhug\nhut\nmad\nman\nmat\nmid\nmug\nnag\nnap\nnet\nnit\nnod\nnot\nnut\n"
    "pad\npan\npat\npeg\npen\npet\npig\npin\npit\npod\npot\npun\nput\nrag\nran\n"
    "rat\nred\nrig\nrod\nrot\nrug\nrun\nrut\nsad\nsag\nsat\nset\nsit\nsod\nsun\n"
    "tag\ntan\ntap\nten\ntin\ntip\ntog\ntop\ntot\ntug\nwag\nwed\nwet\nwig\nwin\nwit\n";

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the old content. The stream is closed on return, so a replay started next reads the
// complete text.
void WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Rows 1 to 23: the board without its message line.
std::vector<std::string> BoardCells() {
  std::vector<std::string> rows;
  for (int32_t row = 1; row <= 23; ++row) {
    std::string cells;
    for (int32_t column = 1; column <= kScreenColumns; ++column) {
      const ScreenCell& cell = ScreenCellAt(row, column);
      // Copies the raw bytes of the cell, so whatever it stores beside the character is compared
      // too. This relies on ScreenCell having no padding with varying content.
      cells += std::string(reinterpret_cast<const char*>(&cell), sizeof cell);
    }
    rows.push_back(cells);
  }
  return rows;
}

// Each test first plays a game between computers to get a genuine record and its last board, then
// replays that record, sometimes after changing it or the word list. The word list lies in the
// scratch directory for both runs.
class Replay : public ::testing::Test {
 protected:
  void SetUp() override { directory.WriteFile("words.3le", kWords); }

  // A game of `computers` computers from the seed, to its end; returns its
  // record's path and keeps the final board.
  std::filesystem::path PlayWatchedGame(uint32_t seed, int32_t computers) {
    ResetScriptedTerminal();
    // One test plays several games in the same directory; clearing it first lets the single file
    // found afterwards be the record of this game. Nothing happens if it does not exist yet.
    std::filesystem::remove_all(directory.RecordDirectory());
    // After the title pages only the number of computers and the word length are typed, as in
    // "xxc33" for three computers; no names are asked for. The number must be a single digit.
    ScriptKeys("xxc" + std::to_string(computers) + "3");
    auto game = std::make_unique<GameState>();
    GameOptions options;
    options.seed_given = true;
    options.seed = seed;
    options.watch = true;
    const ScriptedStop stop = testing::RunUntilStop([&] { RunGame(*game, options); });
    EXPECT_EQ(stop.status, kExitNormal) << stop.last_words;
    // Taken at once, because the next reset of the scripted terminal would lose the board.
    final_board = BoardCells();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory.RecordDirectory())) {
      files.push_back(entry.path());
    }
    EXPECT_EQ(files.size(), 1u);
    // A failed count does not stop the function, so no files gives an empty path instead of an
    // index out of range.
    return files.empty() ? std::filesystem::path() : files[0];
  }

  // The keys struck one by one, each once the replay waits with its line on
  // the board (keys struck while it rebuilds a game go unread).
  ScriptedStop Replayed(const std::filesystem::path& record, const std::string& keys) {
    ResetScriptedTerminal();
    size_t next = 0;
    SetReadHook([&](ScriptedRead) {
      // Three conditions hold a key back: one must be left, the previous one must have been read,
      // and row 24 must show the replay's line. Once the keys are used up nothing more is
      // supplied, so the string has to end with a key that leaves, or the replay has to stop by
      // itself.
      if (next < keys.size() && UnreadKeyCount() == 0 && ScreenRow(24).rfind("Replay, ", 0) == 0) {
        shown.push_back(ScreenRow(24));
        // Sends one character and moves on, so a string of n keys needs n separate waits.
        ScriptKeys(keys.substr(next++, 1));
      }
    });
    return testing::RunUntilStop([&] { RunReplay(record.string()); });
  }

  // Replayed adds to this without clearing it, so its size is the number of keys struck only in a
  // test with a single call.
  std::vector<std::string> shown;  // the replay's lines when each key was struck

  ScratchDirectory directory;
  std::vector<std::string> final_board;
};

// Plays three games and steps through each record with one space for each turn, then leaves with
// q. A board wrong at any cell fails, message line apart, since the replay writes its own text
// there.
TEST_F(Replay, ReachesTheFinalBoardCellForCell) {
  std::set<std::string> verbs;
  for (const auto& [seed, computers] : {std::pair{11u, 2}, std::pair{12u, 3}, std::pair{13u, 4}}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::filesystem::path path = PlayWatchedGame(seed, computers);
    ParsedRecord record;
    RecordProblem problem;
    ASSERT_TRUE(ReadRecordFile(path.string(), record, problem)) << problem.line << problem.what;
    // The walk at the end of the loop goes back two moves and forward two, so a shorter game would
    // not be enough for it.
    ASSERT_GE(RecordedTurns(record), 2);
    for (const RecordedMove& move : record.moves) {
      // Takes six characters after the colon, as "saved" from "Computer save cot: saved". Longer
      // rulings are cut: "cut off Ann" and "cut off Bob" both give "cut of", so the names of those
      // hit do not count as different kinds.
      verbs.insert(move.ruling.substr(move.ruling.find(": ") + 2, 6));
    }
    const std::vector<std::string> played = final_board;
    ScriptedStop stop;
    // If the replay waits for a key that never comes, the script throws; catching it here tells
    // what was awaited and what row 24 showed, which the bare exception would not.
    try {
      stop = Replayed(path, std::string(RecordedTurns(record), ' ') + "q");
    } catch (const ScriptExhausted& exhausted) {
      FAIL() << "waiting for " << exhausted.waiting_for << " at " << ScreenRow(24);
    }
    stop = Replayed(path, std::string(RecordedTurns(record), ' ') + "q");
    EXPECT_EQ(stop.status, kExitNormal) << stop.last_words;
    // A plain truth check keeps the raw bytes of the cells out of the failure text.
    EXPECT_TRUE(BoardCells() == played) << "the replay's last board differs";
    const int32_t turns = RecordedTurns(record);
    EXPECT_EQ(ScreenRow(24), "Replay, move " + std::to_string(turns) + " of " +
                                 std::to_string(turns) +
                                 ".  Space: next; Backspace: back; Q: leave.");
    // Stepping back and forth again ends on the same board.
    Replayed(path, std::string(RecordedTurns(record), ' ') + "\b\b  q");
    EXPECT_TRUE(BoardCells() == played) << "back and forth ended elsewhere";
  }
  // Guards the test itself: if the seeds gave games with one kind of ruling only, equal boards
  // would prove little.
  EXPECT_GE(verbs.size(), 2u) << "the games had too few kinds of rulings";
}

// The key is struck at the first line the replay shows, so exactly one line is kept, and it must
// be the one for the deal, before any move.
TEST_F(Replay, ShowsTheDealFirstAndLeavesAtCtrlC) {
  const std::filesystem::path path = PlayWatchedGame(11, 2);
  const ScriptedStop stop = Replayed(path, "\x03");
  EXPECT_EQ(stop.status, kExitCtrlC) << stop.last_words;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Replay, the deal of ", 0), 0u) << shown[0];
}

TEST_F(Replay, RefusesAnEditedMoveWithItsLine) {
  const std::filesystem::path path = PlayWatchedGame(12, 3);
  std::string text = ReadWhole(path);
  ParsedRecord record;
  RecordProblem problem;
  // Parsed from the same text that is edited below, so the line number kept with the move also
  // fits the changed file: the edit adds and removes no line.
  ASSERT_TRUE(ReadRecordText(text, record, problem));
  // The first word move, given a word of the list that is no move of the game's.
  const RecordedMove* edited = nullptr;
  for (const RecordedMove& move : record.moves) {
    // Moves without a word, such as a claim or a resignation, are passed over; the second
    // condition keeps the first match. The pointer stays valid because the record is not parsed
    // again.
    if (!move.word.empty() && edited == nullptr) edited = &move;
  }
  ASSERT_NE(edited, nullptr);
  const std::string old_line = "move 1: " + edited->ruling;
  const size_t at = text.find(edited->ruling);
  ASSERT_NE(at, std::string::npos);
  const std::string replacement = edited->word == "zzz" ? "yyy" : "zzz";
  // Searches only from the start of this ruling and with a blank in front, so the word is not
  // found inside an earlier line or a name. The length 4 is that blank and three letters.
  text.replace(text.find(" " + edited->word, at), 4, " " + replacement);
  WriteWhole(path, text);
  const ScriptedStop stop = Replayed(path, "q");
  EXPECT_EQ(stop.status, kExitError);
  // Compares only the beginning, up to the opening quotation mark; the two rulings quoted after it
  // depend on the game played.
  EXPECT_EQ(
      stop.last_words.rfind("letter-lockup: " + path.string() + ", line " +
                                std::to_string(edited->line) + ": the game rules this move \"",
                            0),
      0u)
      << stop.last_words;
}

TEST_F(Replay, RefusesARecordOfAnotherWordList) {
  const std::filesystem::path path = PlayWatchedGame(13, 2);
  // Changed after the game, so the record still holds the digest of the old list. One added word
  // is enough for a refusal, even though all the words used in the game are still there.
  directory.WriteFile("words.3le", std::string(kWords) + "zap\n");
  const ScriptedStop stop = Replayed(path, "q");
  EXPECT_EQ(stop.status, kExitError);
  // The word list is the sixth line of a record, and the complaint names that line rather than a
  // move.
  EXPECT_EQ(stop.last_words, "letter-lockup: " + path.string() +
                                 ", line 6: the game was played with another word list than "
                                 "words.3le here");
}

TEST(RecordReading, RefusesWhatIsNoRecordWithItsLine) {
  const std::string good =
      "letter-lockup game record 1\ndate: 2026-12-21 11:40:02 +0000\nversion: 1.0\nseed: 5\n"
      "letters: 3\nword list: words.3le fnv1a64:0123456789abcdef\ntime limits: none\n"
      "players: 2\nplayer 1: Ann Lee person\nplayer 2: Computer hard\norder of play: 2 1\n"
      "result: won Ann Lee\nended: normal\nmoves: 2\nmove 1: Computer save cot: saved\n"
      "move 2: Ann Lee claim: won\n";
  ParsedRecord record;
  RecordProblem problem;
  ASSERT_TRUE(ReadRecordText(good, record, problem)) << problem.line << " " << problem.what;
  ASSERT_EQ(record.seats.size(), 2u);
  EXPECT_EQ(record.seats[0].name, "Ann Lee");
  EXPECT_EQ(record.seats[1].kind, "hard");
  EXPECT_EQ(record.moves[1].player, "Ann Lee");
  // The record says "claim" where the code has kWin; reading has to turn the one into the other.
  EXPECT_EQ(record.moves[1].move, Move::kWin);
  EXPECT_EQ(record.moves[0].word, "cot");

  struct Case {
    std::string from, to;
    int32_t line;
  };
  const Case cases[] = {
      {"letter-lockup game record 1", "a shopping list", 1},
      {"letter-lockup game record 1", "letter-lockup game record 2", 1},
      {"seed: 5", "seed: five", 4},
      {"letters: 3", "letters: 7", 5},
      {"order of play: 2 1", "order of play: 2 2", 11},
      {"move 1: Computer save cot", "move 1: Computer hop cot", 15},
      {"move 1: Computer save cot", "move 1: Zed save cot", 15},
      {"move 1: Computer save cot", "move 1: Computer save cots", 15},
      {"move 2: Ann Lee claim: won\n", "", 16},
      {"move 2: Ann Lee claim: won\n", "move 2: Ann Lee claim: won\nextra\n", 17},
  };
  for (const Case& c : cases) {
    std::string text = good;
    // Replaces only the first match in a new copy of the good text, so the changes do not add up
    // from row to row.
    text.replace(text.find(c.from), c.from.size(), c.to);
    EXPECT_FALSE(ReadRecordText(text, record, problem)) << c.to;
    EXPECT_EQ(problem.line, c.line) << c.to << ": " << problem.what;
  }
}

}  // namespace
}  // namespace lockup
