// The daily deal: the same puzzles and order of play for every run on one
// date and others on the next, a setup of the display and one name only,
// and a line to share at the end that gives away no word.
#include "game/daily_deal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "computer/computer_player.h"
#include "game/board_messages.h"
#include "game/command_line.h"
#include "game/game_driver.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

// Four-letter words in a chain, each one letter from the next.
constexpr char kChainList[] =
    "aaaa\nbaaa\nbbaa\nbbba\nbbbb\ncbbb\nccbb\ncccb\ncccc\ndccc\nddcc\ndddc\ndddd\n";

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// What one run leaves behind for the tests to compare, copied out so that it survives the next
// call of Play.
struct DailyRun {
  ScriptedStop stop;
  std::string deal;  // the order of play and the puzzle words
  std::vector<std::string> dialog;
};

class DailyDeal : public ::testing::Test {
 protected:
  void SetUp() override { directory.WriteFile("words.4le", kChainList); }

  // Ann resigns at her first turn; every other wait gets a key.
  DailyRun Play(const std::string& date, const ClockReading& clock = {9, 0, 0, 0}) {
    // A test may call Play more than once, so each run starts from a reset terminal and a new
    // GameState; what differs between two runs is then the date and the clock passed in.
    ResetScriptedTerminal();
    SetScriptedClock(clock.hour, clock.minute, clock.second, clock.hundredths);
    game = std::make_unique<GameState>();
    game->computer_pace_seconds = 0.0f;
    // These keys are queued before the game starts and are used up first, since the hook below
    // adds nothing while a key is unread.
    ScriptKeys("xxcAnn\n");
    // The hook plays Ann's side by looking at the message on show at each read. It queues one key
    // at a time, so an answer is always chosen for the prompt that is waiting and not for one seen
    // earlier.
    SetReadHook([this](ScriptedRead) {
      // Nothing is added while a key is still unread or while the computer is typing its move; a
      // surplus key would be left over to answer some later prompt.
      if (UnreadKeyCount() > 0 || game->computer_turn.typing) return;
      const std::string message(CurrentMessage(*game));
      // The turn prompt has a long and a short wording, and either one gets the r that resigns.
      if (Contains(message, "Ann, please Save, Delete") || Contains(message, "Ann: Save")) {
        return ScriptKeys("r");
      }
      // Ann's own confirmation must be tested before the general Y or N case: a prompt that
      // matched both would otherwise get n, and her resignation would not go through.
      if (Contains(message, "Please confirm") && Contains(message, "Ann")) return ScriptKeys("y");
      if (Contains(message, "Y or N")) return ScriptKeys("n");
      ScriptKeys(" ");
    });
    GameOptions options;
    options.daily = true;
    options.daily_date = date;
    DailyRun run;
    run.stop = testing::RunUntilStop([&] { RunGame(*game, options); });
    // The hook holds a pointer to this fixture, so it is taken off before Play returns.
    SetReadHook(nullptr);
    // The deal is one string: the start word, then a space and name:target for each player in
    // playing order, as in "aaaa Ann:cccc" followed by the other player. A change of seats alone
    // therefore makes two deals differ, and the first four characters are the start word.
    run.deal = testing::Letters(game->start_word, 4);
    for (int32_t p = 1; p <= game->player_count; ++p) {
      run.deal += " " + std::string(PlayerName(*game, p)) + ":" +
                  testing::Letters(game->players[p].target_word, 4);
    }
    run.dialog = ConsoleLines();
    return run;
  }

  testing::ScratchDirectory directory;
  // Kept after Play returns so that a test can look at the finished game; the next Play replaces
  // it, which is why the deal is saved as text.
  std::unique_ptr<GameState> game;
};

// The two runs on one date differ in every part of the clock, 7:05 against 22:40:13.77, so a deal
// that drew on the time of day would show up as a difference.
TEST_F(DailyDeal, IsTheSameAllDayAndAnotherTheNextDay) {
  const DailyRun morning = Play("2026-12-21", {7, 5, 0, 0});
  const DailyRun evening = Play("2026-12-21", {22, 40, 13, 77});
  EXPECT_EQ(evening.deal, morning.deal);
  const DailyRun tomorrow = Play("2026-12-22", {7, 5, 0, 0});
  EXPECT_NE(tomorrow.deal, morning.deal);
}

TEST_F(DailyDeal, AsksOnlyTheDisplayAndTheNameAndSeatsTheHardComputer) {
  const DailyRun run = Play("2026-12-21");
  for (const std::string& line : run.dialog) {
    EXPECT_FALSE(Contains(line, "How many") || Contains(line, "time limit") ||
                 Contains(line, "How well"))
        << line;
  }
  // The colour question may stand on any console line, so one match among them is enough.
  bool display_asked = false;
  for (const std::string& line : run.dialog) display_asked |= Contains(line, "true color");
  EXPECT_TRUE(display_asked);
  ASSERT_EQ(game->player_count, 2);
  EXPECT_EQ(game->word_length, 4);
  EXPECT_FALSE(game->time_limit_on);
  // Who moves first depends on the date, so the two players are counted by kind and not looked up
  // by number.
  int32_t hard_computers = 0;
  int32_t people = 0;
  for (int32_t p = 1; p <= 2; ++p) {
    const PlayerRecord& player = game->players[p];
    if (player.is_computer && player.strength == ComputerStrength::kHard) ++hard_computers;
    if (!player.is_computer && PlayerName(*game, p) == "Ann") ++people;
  }
  EXPECT_EQ(hard_computers, 1);
  EXPECT_EQ(people, 1);
}

TEST_F(DailyDeal, EndsWithALineToShareAndRecordsTheDate) {
  const DailyRun run = Play("2026-12-21");
  EXPECT_EQ(run.stop.status, kExitNormal);
  // Only the first line of the parting text is the one to share; whatever follows it is not
  // compared.
  std::istringstream words(run.stop.last_words);
  std::string share;
  std::getline(words, share);
  // Ann resigns or is cut off first: the computer wins, whoever moves first.
  const int32_t ann = game->players[1].is_computer ? 2 : 1;
  // The number is Ann's own turns, not those of both players, and it decides the wording: 1 gives
  // "1 move", 2 gives "2 moves".
  const int32_t moves = game->players[ann].turns_taken;
  EXPECT_EQ(share, "LETTER LOCKUP daily 2026-12-21: lost in " + std::to_string(moves) +
                       (moves == 1 ? " move" : " moves") + " against Hard.");
  // The three words of the puzzle are the start word, cut from the front of the deal, and the two
  // targets.
  for (const std::string& word :
       {run.deal.substr(0, 4), testing::Letters(game->players[1].target_word, 4),
        testing::Letters(game->players[2].target_word, 4)}) {
    EXPECT_FALSE(Contains(share, word)) << word;
  }
  // Another game is not offered.
  for (const std::string& message : MessageLog()) {
    EXPECT_FALSE(Contains(message, "Another game")) << message;
  }
  std::vector<std::filesystem::path> records;
  for (const auto& entry : std::filesystem::directory_iterator(directory.RecordDirectory())) {
    records.push_back(entry.path());
  }
  // An assertion that ends the test, because records[0] is read next; it also shows that one game
  // writes one record.
  ASSERT_EQ(records.size(), 1u);
  std::ifstream file(records[0]);
  std::string line;
  // The whole line has to match, so a date inside some longer line would not count.
  bool dated = false;
  while (std::getline(file, line)) dated |= line == "daily: 2026-12-21";
  EXPECT_TRUE(dated);
}

TEST(DailyShareLine, SaysHowTheGameWentInMovesAndNoWord) {
  struct Case {
    TurnOutcome outcome;
    int32_t winner;  // the player left in, for a survival
    std::string line;
  };
  const Case cases[] = {
      {TurnOutcome::kWonByClaim, 0, "LETTER LOCKUP daily 2026-12-21: won in 9 moves against Hard."},
      {TurnOutcome::kWonBySurvival, 2,
       "LETTER LOCKUP daily 2026-12-21: lost in 9 moves against Hard."},
      {TurnOutcome::kDrawn, 0, "LETTER LOCKUP daily 2026-12-21: drawn in 9 moves against Hard."},
  };
  for (const Case& c : cases) {
    // The line is built from the game's state and the outcome, so each case gets a fresh game set
    // up by hand and no turn is played.
    auto game = testing::CatGame({{"Ann", "dog"}, {"Computer", "hat"}});
    game->players[2].is_computer = true;
    game->players[2].strength = ComputerStrength::kHard;
    game->players[1].turns_taken = 9;
    // With Ann as the last mover, a win by claim is hers. The survival case keeps her as current
    // player and still expects "lost", so there the result has to come from who is left in.
    game->current_player = 1;  // Ann made the last move
    if (c.winner == 2) game->players[1].in_game = false;
    EXPECT_EQ(DailyShareLine(*game, c.outcome, "2026-12-21"), c.line);
  }
}

TEST(DailyCommandLine, TakesNoSeedAndNoWatch) {
  // The counts passed below include the program name, as argc does.
  const char* daily[] = {"letter-lockup", "--daily", "--no-record"};
  const CommandLine line = ParseCommandLine(3, daily);
  EXPECT_EQ(line.action, CommandAction::kPlay) << line.problem;
  EXPECT_TRUE(line.options.daily);
  EXPECT_FALSE(line.options.record);
  const char* seeded[] = {"letter-lockup", "--daily", "--seed", "5"};
  EXPECT_EQ(ParseCommandLine(4, seeded).action, CommandAction::kUsageError);
  const char* watched[] = {"letter-lockup", "--watch", "--daily"};
  const CommandLine refused = ParseCommandLine(3, watched);
  EXPECT_EQ(refused.action, CommandAction::kUsageError);
  // The message names --daily first although --watch comes first on this command line.
  EXPECT_EQ(refused.problem, "option '--daily' cannot be combined with '--watch'");
}

TEST(DailySeed, DependsOnTheDateOnly) {
  EXPECT_EQ(DailySeed("2026-12-21"), DailySeed("2026-12-21"));
  EXPECT_NE(DailySeed("2026-12-21"), DailySeed("2026-12-22"));
  // Same month and day, another year: a seed made from the month and day alone would fail here.
  EXPECT_NE(DailySeed("2026-12-21"), DailySeed("2027-12-21"));
}

}  // namespace
}  // namespace lockup
