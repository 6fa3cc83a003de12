// dElete-to-draw with two players left: the draw when both are cut off, and
// the three listings of a failed claim, after which the mover loses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/turn_play.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::DeletedWords;
using testing::DeleteListWords;
using testing::LogShowsInOrder;
using testing::WordPool;

// cot is the only way from cat to dog and dot; cab and hat are one move from
// cat; zap lies on no ladder.
std::unique_ptr<GameState> Start(std::string_view ann_target, std::string_view cid_target) {
  return CatGame({{"Ann", ann_target}, {"Cid", cid_target}});
}

TEST(DrawClaim, ThatCutsOffBothDrawsTheGame) {
  auto game = Start("dog", "dot");
  ScriptKeys("ecotyx");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kDrawn);
  EXPECT_TRUE(LogShowsInOrder(
      {"Just a moment, please...",
       "Ann, you've cut both players off, thus drawing the game.   (Strike any...)"}));
  EXPECT_EQ(UnreadKeyCount(), 0);
  EXPECT_EQ(DeleteListWords(*game, 1), "cot");
  EXPECT_EQ(game->last_move_mark.list_kind, kMarkDeleteList);
  EXPECT_EQ(game->last_move_mark.index, 1);
  EXPECT_EQ(game->players_left, 0);
}

TEST(DrawClaim, ThatFailsListsWhatIsLeftAndTheMoverLoses) {
  struct Case {
    const char* ann_target;
    const char* cid_target;
    const char* word;
    std::vector<std::string> listing;
    bool ann_shown;
    bool cid_shown;
  };
  const Case cases[] = {
      {"hat",
       "dot",
       "cot",
       {"You can still do the following:  (Strike any key...)", "cat hat  (Strike any key...)"},
       true,
       false},
      {"dot",
       "hat",
       "cot",
       {"Cid can still do the following:  (Strike any key...)", "cat hat  (Strike any key...)"},
       false,
       true},
      {"hat",
       "cab",
       "zap",
       {"Both players still have solutions, as follows.  (Strike any k   ey...)",
        "For Ann:  cat hat   (Strike any key...)", "For Cid:  cat cab   (Strike any key...)"},
       true,
       true},
  };
  for (const Case& c : cases) {
    auto game = Start(c.ann_target, c.cid_target);
    ScriptKeys(std::string("e") + c.word + "y");
    ScriptKeys(std::string(c.listing.size() + 2, 'x'));

    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kDrawClaimFailed) << c.word;
    std::vector<std::string> expected = {
        "Ann, you've failed to cut off both players.   (Strike any key...)"};
    expected.insert(expected.end(), c.listing.begin(), c.listing.end());
    expected.push_back("Ann, you lose; Cid wins.  (Strike any key...)");
    EXPECT_TRUE(LogShowsInOrder(expected));
    EXPECT_EQ(UnreadKeyCount(), 0);
    EXPECT_EQ(game->players[1].ladder_shown, c.ann_shown);
    EXPECT_EQ(game->players[2].ladder_shown, c.cid_shown);
    // The word stays deleted but goes into nobody's column.
    EXPECT_EQ(DeletedWords(*game), c.word);
    EXPECT_EQ(WordPool(*game).find(c.word), std::string::npos);
    EXPECT_EQ(game->word_count, 7);
    EXPECT_EQ(DeleteListWords(*game, 1), "");
    EXPECT_EQ(game->last_move_mark.list_kind, kMarkNone);
    EXPECT_EQ(BellCount(), 0);
  }
}

TEST(DrawClaim, ThatFailsNamesTheRivalItCutOffNotAPlayerOutBefore) {
  // Dan resigned earlier; the claim cuts off Cid, and Cid is the one who wins.
  auto game = CatGame({{"Ann", "hat"}, {"Cid", "dot"}, {"Dan", "cab"}});
  game->players[3].in_game = false;
  game->players[3].self_out = true;
  game->players_left = 2;
  ScriptKeys("ecotyxxxx");

  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kDrawClaimFailed);
  EXPECT_TRUE(LogShowsInOrder({"Ann: Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign.",
                               "Ann, you've failed to cut off both players.   (Strike any key...)",
                               "You can still do the following:  (Strike any key...)",
                               "Ann, you lose; Cid wins.  (Strike any key...)"}));
  EXPECT_EQ(UnreadKeyCount(), 0);
}

}  // namespace
}  // namespace lockup
