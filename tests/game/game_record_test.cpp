// The record of a game: its lines for every kind of move and ending, the file
// a whole run leaves (at its end or at a stop), and the ways writing it can
// go: off, refused by the directory, two games ending at once.
#include "game/game_record.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "game/board_messages.h"
#include "game/game_driver.h"
#include "game/move_log.h"
#include "game/record_file.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::PlayerSetup;
using testing::ScratchDirectory;

// A newline at the end gives no empty last line: "a\nb\n" makes two lines. Blank lines in between
// are kept and would show up in a comparison.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines from "result:" on.
std::vector<std::string> ResultAndMoves(const std::string& record) {
  std::vector<std::string> lines = Lines(record);
  // If no line starts with "result: ", the index stops at the size and the result is empty, so a
  // record without that line fails the comparison instead of reading past the end.
  size_t first = 0;
  while (first < lines.size() && lines[first].rfind("result: ", 0) != 0) ++first;
  return std::vector<std::string>(lines.begin() + static_cast<long>(first), lines.end());
}

// Reads the bytes unchanged, without newline translation. A file that cannot be opened gives an
// empty text, which the callers' comparisons then reject.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes a missing directory for an empty one: with the error code, opening it gives an empty range
// instead of an exception, and the count check in the caller reports it.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
    files.push_back(entry.path());
  }
  // Directories list their entries in no fixed order; the tests that pick files by index need this
  // sort.
  std::sort(files.begin(), files.end());
  return files;
}

struct Game {
  const char* name;
  std::vector<PlayerSetup> players;
  // Keys for the turns only. The record is formatted straight after PlayTurns, so no report
  // question needs an answer here.
  const char* keys;
  std::vector<std::string> lines;  // from the result on
};

// Compares the part of the record from the result on. The same deletion of cot is ruled
// differently by who is left: with Bob on hat it cuts off Ann and Cid and Bob wins; with only Ann
// and Cid it is refused, and the turn still passes, as Cid makes move 2; as delete-to-draw it
// draws.
TEST(GameRecord, NamesEveryMoveAndEveryEnding) {
  // cot is the only way from cat to cog, dog and dot; hat is one move away;
  // zap lies on no ladder; qqq is no word.
  const Game games[] = {
      {"a save, a word refused, a deletion, a claim that stands",
       {{"Bob", "cog"}, {"Ann", "dog"}},
       "scoty"
       "sqqqyx"
       "dzapy"
       "wyxx",
       {"result: won Ann", "ended: normal", "moves: 4", "move 1: Bob save cot: saved",
        "move 2: Ann save qqq: lost the turn", "move 3: Bob delete zap: deleted",
        "move 4: Ann claim: won"}},
      {"save-to-win",
       {{"Bob", "cog"}, {"Ann", "dog"}},
       "acotyxx",
       {"result: won Bob", "ended: normal", "moves: 1", "move 1: Bob save-to-win cot: won"}},
      {"a deletion that cuts off two, the mover among them",
       {{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}},
       "dcotyxxx",  // the reasons for Ann and Cid, the survivor's win
       {"result: won Bob", "ended: normal", "moves: 1",
        "move 1: Ann delete cot: cut off Ann, Cid; won Bob"}},
      {"a deletion refused, then a resignation",
       {{"Ann", "dog"}, {"Cid", "dot"}},
       "dcotyx"
       "ryx",
       {"result: won Ann", "ended: normal", "moves: 2", "move 1: Ann delete cot: refused",
        "move 2: Cid resign: resigned; won Ann"}},
      {"drawn",
       {{"Ann", "dog"}, {"Cid", "dot"}},
       "ecotyx",
       {"result: drawn", "ended: normal", "moves: 1", "move 1: Ann delete-to-draw cot: drew"}},
      {"a failed draw claim",
       {{"Ann", "hat"}, {"Cid", "dot"}},
       "ecotyxxxx",
       {"result: won Cid", "ended: normal", "moves: 1",
        "move 1: Ann delete-to-draw cot: lost; won Cid"}},
      {"the one player fails a claim",
       {{"Ann", "dog"}},
       "wyxx",
       {"result: nobody", "ended: normal", "moves: 1", "move 1: Ann claim: lost"}},
  };
  for (const Game& played : games) {
    SCOPED_TRACE(played.name);
    std::unique_ptr<GameState> game = CatGame(played.players);
    // These games skip the setup that would fill in the seats, so each player gets the seat of his
    // place in play. Players count from 1.
    for (int32_t p = 1; p <= game->player_count; ++p) game->records.seat_of[p] = p;
    ScriptKeys(played.keys);
    // The outcome is dropped on purpose of the check: the formatter gets only the game and the
    // cause of the stop, so the result has to come from what the turns left in the game.
    PlayTurns(*game);
    EXPECT_EQ(ResultAndMoves(FormatGameRecord(*game, StopCause::kNormal)), played.lines);
  }
}

// Fills the header fields by hand, because no setup runs, and then compares the whole record, line
// by line. Setup order and order of play differ here, so mixing them up would show in the player
// lines.
TEST(GameRecord, WritesTheHeaderInTheOrderOfSetupAndTheTimeOutsAndHints) {
  std::unique_ptr<GameState> game = CatGame({{"Bob", "cog"}, {"Ann", "dog"}});
  game->deal_seed = 77;
  // The index is the place in play and the value the place in setup. Bob moves first but sat down
  // second, so he becomes "player 2" and the order of play reads "2 1".
  game->records.seat_of[1] = 2;  // Bob typed his name second
  game->records.seat_of[2] = 1;
  // Ann never has to move as a computer: Bob's resignation ends the game first. The setting only
  // has to turn up as "medium" where Bob has "person".
  game->players[2].is_computer = true;
  game->players[2].strength = ComputerStrength::kMedium;
  std::snprintf(game->records.started, sizeof game->records.started, "2026-12-21 11:40:02 +0000");
  std::snprintf(game->records.word_list_name, sizeof game->records.word_list_name, "words.3le");
  // Starts with a zero digit on purpose of the check: the record must print all 16 digits, leading
  // zero included.
  game->records.word_list_digest = 0x0123456789abcdefull;
  game->records.word_list_digested = true;
  game->time_limit_on = true;
  // Kept in seconds but recorded in minutes, with a fraction where needed: 30 gives 0.5 and 120
  // gives 2.
  game->study_seconds = 30.0f;
  game->turn_seconds = 120.0f;
  // The keys arrive at 200 seconds, past the 120 allowed for a turn, so a timeout is logged first.
  // It counts as a move of its own, and Bob's resignation follows as move 2.
  ScriptKeysAt(200.0, "ryx");
  PlayTurns(*game);
  // Set by hand so that the hint is put down to Ann, player 2. A hint gets a number and counts in
  // "moves: 3" but has no ruling after it.
  game->current_player = 2;
  LogHint(*game, Move::kSave, testing::Word("cot"));
  // The cause of the stop is recorded apart from the result: a game already won keeps "won Ann"
  // although the program ended by a hangup.
  const std::string record = FormatGameRecord(*game, StopCause::kHangup);
  EXPECT_EQ(Lines(record), (std::vector<std::string>{
                               "letter-lockup game record 1",
                               "date: 2026-12-21 11:40:02 +0000",
                               "version: 1.0",
                               "seed: 77",
                               "letters: 3",
                               "word list: words.3le fnv1a64:0123456789abcdef",
                               "time limits: study 0.5 minutes, turn 2 minutes",
                               "players: 2",
                               "player 1: Ann medium",
                               "player 2: Bob person",
                               "order of play: 2 1",
                               "result: won Ann",
                               "ended: hangup",
                               "moves: 3",
                               "move 1: Bob timeout: timed out",
                               "move 2: Bob resign: resigned; won Ann",
                               "move 3: Ann hint save cot",
                           }));
}

// Ten words in a chain, each one letter from the next.
constexpr char kChainList[] = "aaa\nbaa\nbba\nbbb\ncbb\nccb\nccc\ndcc\nddc\nddd\n";
// Title pages, setup for Ann and Bob, the study period.
constexpr char kSetupKeys[] = "xxc20Ann\nBob\n3nx";
// The first to move resigns, the other wins, every report is declined, and
// so is another game.
constexpr char kResignKeys[] = "ryxnnnn";  // the last n: no other game

// Runs whole games in a scratch directory and keeps what they leave: the game state, both output
// streams and the files. The directory is declared first, so it is destroyed last, after the game.
class RecordedRun : public ::testing::Test {
 protected:
  // The run and the digest check below both open the list by its bare name, so it must lie in the
  // scratch directory before Play is called.
  void SetUp() override { directory.WriteFile("words.3le", kChainList); }

  ScriptedStop Play(const std::string& keys, bool record = true) {
    ResetScriptedTerminal();
    ScriptKeys(keys);
    // Replaced at each call and kept after the run, so that a test can still ask who played first.
    game = std::make_unique<GameState>();
    GameOptions options;
    // A fixed seed makes the deal the same in each test and gives the replay line a known number.
    options.seed_given = true;
    options.seed = 4523117;
    options.record = record;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const ScriptedStop stop = testing::RunUntilStop([&] { RunGame(*game, options); });
    // Fetching the text also ends the capture; both streams must be fetched before Play can start
    // another one.
    printed = ::testing::internal::GetCapturedStdout();
    errors = ::testing::internal::GetCapturedStderr();
    return stop;
  }

  ScratchDirectory directory;
  std::unique_ptr<GameState> game;
  std::string printed;
  std::string errors;
};

TEST_F(RecordedRun, AGameLeavesOneRecordNamedBelowTheReplayLine) {
  const ScriptedStop stop = Play(std::string(kSetupKeys) + kResignKeys);
  const std::vector<std::filesystem::path> files = FilesIn(directory.RecordDirectory());
  // Stops the test here on a wrong count, since the lines below read the first file.
  ASSERT_EQ(files.size(), 1u);
  const std::string name = files[0].filename().string();
  // The first 15 characters are the date and time, as in "20261221-114002" (8 + 1 + 6), which vary
  // from run to run. The rest is fixed by the process number and a counter.
  EXPECT_EQ(name.substr(15), "-" + std::to_string(getpid()) + "-1.txt");
  EXPECT_EQ(stop.last_words,
            "To play this deal again: letter-lockup --seed 4523117\n"
            "This game's record: " +
                files[0].string());
  const std::string record = ReadWhole(files[0]);
  const std::vector<std::string> lines = Lines(record);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "letter-lockup game record 1");
  EXPECT_EQ(lines[3], "seed: 4523117");
  uint64_t digest = 0;
  // Computed from the list on disk rather than written out, so the words can change without a new
  // expected value.
  ASSERT_TRUE(DigestFile("words.3le", digest));
  EXPECT_EQ(lines[5], "word list: words.3le " + DigestText(digest));
  // The seed decides whether Ann or Bob moves first, so the names are taken from the finished game
  // instead of being assumed.
  const std::string mover = std::string(PlayerName(*game, 1));
  const std::string winner = std::string(PlayerName(*game, 2));
  EXPECT_EQ(ResultAndMoves(record),
            (std::vector<std::string>{"result: won " + winner, "ended: normal", "moves: 1",
                                      "move 1: " + mover + " resign: resigned; won " + winner}));
  EXPECT_EQ(errors, "");
}

TEST_F(RecordedRun, AStopInTheMiddleRecordsTheGameSoFarAsItEnds) {
  // Saves bba, a word of the list, and then sends Ctrl-C as character 3 when the next turn waits
  // for a key. So one finished move stands in the record of a game without a winner.
  const ScriptedStop stop = Play(std::string(kSetupKeys) + "sbbay\x03");
  EXPECT_EQ(stop.status, kExitCtrlC);
  const std::vector<std::filesystem::path> files = FilesIn(directory.RecordDirectory());
  ASSERT_EQ(files.size(), 1u);
  const std::vector<std::string> lines = ResultAndMoves(ReadWhole(files[0]));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "result: stopped");
  EXPECT_EQ(lines[1], "ended: ctrl-c");
  EXPECT_EQ(lines[2], "moves: 1");
  // Cuts off the move number and the name, as the first player depends on the seed.
  EXPECT_EQ(lines[3].substr(lines[3].find(" save ")), " save bba: saved");
  EXPECT_EQ(printed + errors, "");  // the stop's words stay the last
}

TEST_F(RecordedRun, NoRecordLeavesNoFileAndNoNote) {
  const ScriptedStop stop = Play(std::string(kSetupKeys) + kResignKeys, false);
  EXPECT_EQ(stop.last_words, "To play this deal again: letter-lockup --seed 4523117");
  // Looks at the parent of the record directory: with records off, not even the directories may be
  // made.
  EXPECT_FALSE(std::filesystem::exists(directory.path() / "state"));
  EXPECT_EQ(printed + errors, "");
}

TEST_F(RecordedRun, AnUnwritableDirectoryCostsOneLineOnStandardErrorAndNothingElse) {
  // A file where the directory should be: refused even to root.
  directory.WriteFile("state", "not a directory");
  const ScriptedStop stop = Play(std::string(kSetupKeys) + kResignKeys);
  EXPECT_EQ(stop.status, kExitNormal);
  EXPECT_EQ(stop.last_words, "To play this deal again: letter-lockup --seed 4523117");
  // One line here and a newline at its end, checked below, together mean exactly one complete
  // line. Only its beginning is compared; the reason after the colon is left open.
  ASSERT_EQ(Lines(errors).size(), 1u);
  EXPECT_EQ(errors.rfind("letter-lockup: this game's record was not written: ", 0), 0u);
  EXPECT_EQ(errors.back(), '\n');
  EXPECT_EQ(printed, "");
  EXPECT_EQ(ReadWhole(directory.path() / "state"), "not a directory");
  EXPECT_EQ(FilesIn(directory.path()).size(), 2u);  // the word list and the file
}

// Uses two processes, as two running games would be, that race for one name. Neither may overwrite
// the other, mix its text into the other's or report a failure. The games directory does not exist
// yet, so making it is part of the race.
TEST(RecordFile, TwoGamesEndingAtOnceWriteTwoWholeRecords) {
  ScratchDirectory directory;
  const std::string games = (directory.path() / "games").string();
  // Both under the same name, the worst case: two texts of many blocks each.
  const std::string texts[2] = {std::string(200000, 'a') + "\n", std::string(300000, 'b') + "\n"};
  pid_t children[2] = {};
  for (int k = 0; k < 2; ++k) {
    children[k] = fork();
    ASSERT_GE(children[k], 0);
    if (children[k] == 0) {
      const RecordWriting writing = WriteRecordFile(games, "20261221-114002-1-1", texts[k]);
      // Leaves the child at once, without destructors or exit handlers, so that the copy of the
      // scratch directory is not cleaned up under the parent and the child does not go on with the
      // test. The exit status is the only word the parent gets.
      _exit(writing.written ? 0 : 1);
    }
  }
  for (const pid_t child : children) {
    int status = 0;
    // Both children must be waited for before the directory is listed; otherwise a file still
    // being written could be counted or missed.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::vector<std::filesystem::path> files = FilesIn(games);
  ASSERT_EQ(files.size(), 2u);  // no temporary file is left over
  // The second name sorts first because '-' comes before '.' in ASCII.
  EXPECT_EQ(files[0].filename(), "20261221-114002-1-1-2.txt");
  EXPECT_EQ(files[1].filename(), "20261221-114002-1-1.txt");
  // Which child gets the plain name depends on the race, so the texts are sorted before comparing:
  // the one of a's comes first. Equality over the full length shows that neither was cut short or
  // mixed.
  std::vector<std::string> written = {ReadWhole(files[0]), ReadWhole(files[1])};
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written[0], texts[0]);
  EXPECT_EQ(written[1], texts[1]);
}

TEST(RecordFile, DigestIsFnv1a64OfTheBytes) {
  // The published FNV-1a 64 values of "" and "a".
  EXPECT_EQ(DigestText(DigestBytes("")), "fnv1a64:cbf29ce484222325");
  EXPECT_EQ(DigestText(DigestBytes("a")), "fnv1a64:af63dc4c8601ec8c");
  // The same bytes in another order must give another digest, which a plain sum would not do.
  EXPECT_NE(DigestBytes("ab"), DigestBytes("ba"));
}

}  // namespace
}  // namespace lockup
