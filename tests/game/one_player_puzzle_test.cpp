// A game of one is a puzzle: a deletion never wins it, a claim does, and the
// win says how many moves it took against the saves the shortest ladder needed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_driver.h"
#include "screen/terminal_scripted.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::LogHas;
using testing::LogShowsInOrder;

TEST(OnePlayerPuzzle, ADeletionPassesTheTurnAndAClaimWinsWithASummary) {
  // cat cot dog: four words from cat, two of them to save.
  std::unique_ptr<GameState> game = CatGame({{"Ann", "dog"}});
  ScriptKeys("dzapy");  // move 1: a deletion that leaves her a ladder
  ScriptKeys("shaty");  // move 2: a save off her ladder
  ScriptKeys("scoty");  // move 3
  ScriptKeys("adoty");  // move 4: save-to-win
  ScriptKeys("xxx");
  EXPECT_EQ(PlayTurns(*game), TurnOutcome::kWonByClaim);
  EXPECT_FALSE(LogHas("Ann, you are the only one left.  You win!  (Strike any key...)"));
  EXPECT_TRUE(LogShowsInOrder(
      {"Ann, you win!  An optimal solution from the save list is:  (Strike any key...)",
       "cat cot dot dog  (Strike any key...)",
       "Solved in 4 moves; the shortest ladder needed 2 saves.  (Strike any key...)"}));
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST(OnePlayerPuzzle, TurnsLostCountAsMoves) {
  std::unique_ptr<GameState> game = CatGame({{"Ann", "dog"}});
  ScriptKeys("sqqqyx");  // not a word: the turn is lost
  ScriptKeys("scoty");
  ScriptKeys("sdoty");
  ScriptKeys("wyxxx");
  EXPECT_EQ(PlayTurns(*game), TurnOutcome::kWonByClaim);
  EXPECT_TRUE(
      LogHas("Solved in 4 moves; the shortest ladder needed 2 saves.  (Strike any key...)"));
}

TEST(OnePlayerPuzzle, AWinAmongSeveralPlayersHasNoSummary) {
  std::unique_ptr<GameState> game = CatGame({{"Bob", "cog"}, {"Ann", "dog"}});
  ScriptKeys("scoty");
  ScriptKeys("wyxx");
  EXPECT_EQ(PlayTurns(*game), TurnOutcome::kWonByClaim);
  for (const std::string& message : MessageLog()) {
    EXPECT_EQ(message.find("Solved in"), std::string::npos) << message;
  }
  EXPECT_EQ(UnreadKeyCount(), 0);
}

}  // namespace
}  // namespace lockup
