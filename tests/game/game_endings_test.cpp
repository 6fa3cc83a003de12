// Whole games from the first turn to "Game over; thank you.", one for each
// way a game can end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/game_driver.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::GameReadyForTurns;
using testing::LogShowsInOrder;
using testing::PlayerSetup;
using testing::RecordMessagesAtKeyReads;

// Carries no trailing blanks, unlike the two report questions in the last test, which compares it
// whole; a blank added here would fail there.
constexpr char kGlobalQuestion[] =
    "Want to see globally optimal solutions for all players?  Y or N.";

// One row of the table below. The players stand in their order of play: in the first row Bob saves
// and Ann, listed second, claims.
struct Ending {
  const char* name;
  std::vector<PlayerSetup> players;
  // Feeds the turns first and then the reports: in "scoty" "wyxx" "nn" the last two keys decline
  // the two questions EndGame asks.
  const char* keys;
  TurnOutcome outcome;
  // A selection of the messages, in the order they come, written without the trailing blanks that
  // the tests further down check.
  std::vector<std::string> messages;
};

// The rows lean on one small word graph. Bob's saved cot completes Ann's ladder to dog, so her
// claim wins; in the last row the same keys "wyxx" come with nothing saved, and the claim fails.
// Deleting cot cuts off dog and dot but not hat, which decides between a survivor, a draw and a
// failed draw claim.
TEST(GameEndings, EveryGameRunsToGameOver) {
  // cot is the only way from cat to cog, dog and dot; hat is one move away.
  const Ending endings[] = {
      {"won by claim",
       {{"Bob", "cog"}, {"Ann", "dog"}},
       "scoty"
       "wyxx"
       "nn",
       TurnOutcome::kWonByClaim,
       {"Ann, you win!  An optimal solution from the save list is:  (Strike any key...)",
        "Want to see optimal solutions given current deletions?  Y or N.", kGlobalQuestion}},
      {"won by survival after a deletion",
       {{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}},
       "dcotyxxx"
       "yxn",
       TurnOutcome::kWonBySurvival,
       {"Ann, without \"cot\" no ladder reaches \"dog\".  (Strike any key...)",
        "Bob, you are the only one left.  You win!  (Strike any key...)",
        "For Bob:  cat hat   (Strike any key...)", kGlobalQuestion}},
      {"won by survival after resignations",
       {{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}},
       "ry"
       "szapy"
       "ryx"
       "nyxxxYxxx",
       TurnOutcome::kWonBySurvival,
       {"Bob, you are the only one left.  You win!  (Strike any key...)",
        "Solutions still exist for one or more other players.", kGlobalQuestion,
        "For Ann:   Last shown solution is globally optimal.  (Strike any key...)"}},
      {"drawn",
       {{"Ann", "dog"}, {"Cid", "dot"}},
       "ecotyx"
       "n",
       TurnOutcome::kDrawn,
       {"Ann, you've cut both players off, thus drawing the game.   (Strike any...)",
        kGlobalQuestion}},
      {"lost by a failed draw claim",
       {{"Ann", "hat"}, {"Cid", "dot"}},
       "ecotyxxxx"
       "n",
       TurnOutcome::kDrawClaimFailed,
       {"Ann, you lose; Cid wins.  (Strike any key...)", kGlobalQuestion}},
      {"one player resigns",
       {{"Ann", "dog"}},
       "ryx"
       "n",
       TurnOutcome::kNobodyLeft,
       {"Ann, you've elected to resign.  Please confirm: Y or N.",
        "Nobody is left in the game.  (Strike any key...)", kGlobalQuestion}},
      {"one player fails a claim",
       {{"Ann", "dog"}},
       "wyxx"
       "n",
       TurnOutcome::kNobodyLeft,
       {"Ann, sorry; no solution yet; you are out.  (Strike any key...)",
        "Nobody is left in the game.  (Strike any key...)", kGlobalQuestion}},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    // A new game for each row, so that words saved or deleted in one row cannot change the ladders
    // of the next.
    std::unique_ptr<GameState> game = CatGame(ending.players);
    ScriptKeys(ending.keys);
    const TurnOutcome outcome = PlayTurns(*game);
    EXPECT_EQ(outcome, ending.outcome);
    // Gets the outcome really reached, not the expected one, so a wrong outcome also shows in the
    // reports that follow.
    EndGame(*game, outcome);
    EXPECT_TRUE(LogShowsInOrder(ending.messages));
    EXPECT_EQ(ScreenRow(24), "Game over; thank you.");
    // Catches a row with more keys than the game reads; without this, a game that ended too early
    // could still pass on its messages.
    EXPECT_EQ(UnreadKeyCount(), 0);
  }
}

TEST(GameEndings, MessagesKeepTheirTrailingBlanks) {
  // Filled while the game runs, through the recorder set up below, so it has to exist before the
  // first key is read and outlive the last.
  std::vector<std::string> messages;
  auto game = CatGame({{"Ann", "hat"}, {"Cid", "dot"}, {"Eve", "dog"}});
  RecordMessagesAtKeyReads(*game, messages);
  // Ann and Eve save; Cid's claim fails; Ann's draw claim then fails with
  // both left, and the ladders shown in it count as shown in the global listing.
  ScriptKeys(
      "scogy"
      "Wyx"
      "scoty"
      "ezapyxxxxx"
      "Yxxx");
  // Ann's draw claim deletes zap, which lies on no ladder, so her hat and Eve's dog both stay
  // within reach and the claim fails for both. The capitals W and Y in the script are taken like
  // small letters.
  const TurnOutcome outcome = PlayTurns(*game);
  EndGame(*game, outcome);
  EXPECT_EQ(UnreadKeyCount(), 0);
  for (const char* expected : {
           "Cid, sorry; no solution yet; you are out.  (Strike any key...)  ",
           "Ann, you've failed to cut off both players.   (Strike any key...) ",
           "Both players still have solutions, as follows.  (Strike any k   ey...)        ",
           "Want to see globally optimal solutions for all players?  Y or N.",
           "For Ann:   Last shown solution is globally optimal.  (Strike any key...)",
       }) {
    // Compares whole strings, so one blank lost at the end fails; the brackets in the failure text
    // make such blanks visible. The order of the messages is not checked here.
    EXPECT_NE(std::find(messages.begin(), messages.end(), expected), messages.end())
        << "[" << expected << "]";
  }
}

// Calls EndGame directly, without any turns, and twice on one game: the outcome passed in is what
// picks the wording of the first question.
TEST(GameEndings, ReportQuestionsKeepTheirTrailingBlanks) {
  std::vector<std::string> messages;
  auto game = GameReadyForTurns(3, {"cat", "cot", "dog", "dot", "hat"}, "cat",
                                {{"Ann", "dog"}, {"Bob", "hat"}});
  RecordMessagesAtKeyReads(*game, messages);
  ScriptKeys("nn");
  EndGame(*game, TurnOutcome::kWonByClaim);
  ScriptKeys("nn");
  EndGame(*game, TurnOutcome::kWonBySurvival);
  // Whole lists are compared, so a message too many fails as well. Four keys give four entries;
  // "Game over; thank you." is not among them, because no key is read while it shows.
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Want to see optimal solutions given current deletions?  Y or N.   ",
                          kGlobalQuestion,
                          "Want to see your optimal solution given current deletions?    Y or N.  ",
                          kGlobalQuestion}));
}

}  // namespace
}  // namespace lockup
