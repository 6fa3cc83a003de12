// The reason told to a player cut off by a deletion: the word deleted and the
// target no ladder reaches, right before the message that ends his game.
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
using testing::RecordMessagesAtKeyReads;

// Where `first` is followed at once by `second` among the messages waited on.
bool ShownOneAfterTheOther(const std::vector<std::string>& messages, const std::string& first,
                           const std::string& second) {
  for (size_t k = 0; k + 1 < messages.size(); ++k) {
    if (messages[k] == first && messages[k + 1] == second) return true;
  }
  return false;
}

TEST(CutOffReasons, InATwoPlayerGameTheReasonComesBeforeTheSurvivorsWin) {
  // cot is the only way from cat to dog; Bob's target hat needs no other word.
  std::unique_ptr<GameState> game = CatGame({{"Ann", "dog"}, {"Bob", "hat"}});
  std::vector<std::string> messages;
  RecordMessagesAtKeyReads(*game, messages);
  ScriptKeys("szapy");  // Ann saves zap
  ScriptKeys("dcoty");  // Bob deletes cot
  ScriptKeys("xx");
  EXPECT_EQ(PlayTurns(*game), TurnOutcome::kWonBySurvival);
  EXPECT_TRUE(ShownOneAfterTheOther(
      messages, "Ann, without \"cot\" no ladder reaches \"dog\".  (Strike any key...)",
      "Bob, you are the only one left.  You win!  (Strike any key...)"));
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST(CutOffReasons, InAThreePlayerGameTheReasonComesBeforeTheNotice) {
  std::unique_ptr<GameState> game = CatGame({{"Ann", "hat"}, {"Bob", "cab"}, {"Cid", "dot"}});
  std::vector<std::string> messages;
  RecordMessagesAtKeyReads(*game, messages);
  ScriptKeys("szapy");  // Ann saves zap
  ScriptKeys("dcoty");  // Bob deletes cot: Cid is out
  ScriptKeys("xx");
  ScriptKeys("ry");  // Ann resigns: Bob is left alone
  ScriptKeys("x");
  EXPECT_EQ(PlayTurns(*game), TurnOutcome::kWonBySurvival);
  EXPECT_TRUE(ShownOneAfterTheOther(
      messages, "Cid, without \"cot\" no ladder reaches \"dot\".  (Strike any key...)",
      "Cid, I'm sorry, but you're out.  Better luck next time.  (Strike any key...)"));
  // Out by her own move, Ann is given no reason.
  for (const std::string& message : messages)
    EXPECT_EQ(message.find("Ann, without"), std::string::npos);
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST(CutOffReasons, ARefusedDeletionTellsNone) {
  std::unique_ptr<GameState> game = CatGame({{"Ann", "dog"}, {"Bob", "dot"}});
  std::vector<std::string> messages;
  RecordMessagesAtKeyReads(*game, messages);
  ScriptKeys("dcotyx");  // would cut off both: refused, Ann loses the turn
  ScriptKeys("ry");      // Bob resigns
  ScriptKeys("x");
  EXPECT_EQ(PlayTurns(*game), TurnOutcome::kWonBySurvival);
  for (const std::string& message : messages) {
    EXPECT_EQ(message.find("no ladder reaches"), std::string::npos) << message;
  }
  EXPECT_EQ(UnreadKeyCount(), 0);
}

}  // namespace
}  // namespace lockup
