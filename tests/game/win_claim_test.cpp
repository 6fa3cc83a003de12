// Win claims: judged over the saved words of every player, the start word and
// every target; a claim that fails puts the claimant out.
#include "game/win_claim.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/game_driver.h"
#include "game/turn_play.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::LadderWords;
using testing::LogHas;
using testing::LogShowsInOrder;
using testing::PlayerSetup;
using testing::SavedWords;
using testing::SaveListWords;

TEST(WinClaim, StandsThroughWordsOtherPlayersSavedAndTheirTargets) {
  // Bob saves cot; Ann's ladder cat cot cog dog then runs through Bob's save
  // and Bob's target.
  auto game = CatGame({{"Bob", "cog"}, {"Ann", "dog"}});
  ScriptKeys("scoty");
  // Ann saves nothing herself before claiming. The two keys below end the waits at the winning
  // notice and at the ladder.
  ScriptKeys("wy");
  ScriptKeys("xx");

  EXPECT_EQ(PlayTurns(*game), TurnOutcome::kWonByClaim);
  EXPECT_EQ(game->current_player, 2);
  EXPECT_EQ(BellCount(), 5);
  EXPECT_TRUE(LogShowsInOrder(
      {"Ann, you've elected to win.  Please confirm: Y or N.",
       "Ann, you win!  An optimal solution from the save list is:  (Strike any key...)",
       "cat cot cog dog  (Strike any key...)"}));
  EXPECT_EQ(LadderWords(*game, game->claim_ladder, game->claim_ladder_length), "cat cot cog dog");
  // A win by claim puts nobody out, so both players still count.
  EXPECT_TRUE(game->players[2].in_game);
  EXPECT_TRUE(game->players[1].in_game);
  EXPECT_EQ(game->players_left, 2);
}

TEST(WinClaim, AFailedClaimPutsTheClaimantOutAndTheTurnPasses) {
  auto game = CatGame({{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}});
  // A capital W is taken like a small one. The claim can use only cat, dog, hat and dot, and no
  // single-letter step joins cat or hat to the other two, so it fails. Two players remain and play
  // goes on.
  ScriptKeys("Wyx");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  EXPECT_TRUE(LogHas("Ann, sorry; no solution yet; you are out.  (Strike any key...)"));
  EXPECT_EQ(BellCount(), 0);
  EXPECT_FALSE(game->players[1].in_game);
  EXPECT_TRUE(game->players[1].self_out);
  EXPECT_EQ(game->claim_ladder_length, 0);
  EXPECT_EQ(game->players_left, 2);
  EXPECT_EQ(UnreadKeyCount(), 0) << "nobody was cut off: no more notices";
}

TEST(WinClaim, AFailedSaveToWinKeepsTheWordSavedAndWithTwoLeftTheOtherWins) {
  auto game = CatGame({{"Ann", "dog"}, {"Bob", "hat"}});
  // The a saves cot and claims in one move. Cat now reaches cot, but with neither dot nor cog
  // saved nothing leads on to dog. One x ends the wait on Ann's notice, the other the wait on
  // Bob's win.
  ScriptKeys("acotyxx");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kWonBySurvival);
  EXPECT_TRUE(LogShowsInOrder({"Ann, sorry; no solution yet; you are out.  (Strike any key...)",
                               "Bob, you are the only one left.  You win!  (Strike any key...)"}));
  EXPECT_EQ(BellCount(), 5);
  // Ann's own list has the start word, her target and then her save, while the words of all
  // players come in alphabetical order.
  EXPECT_EQ(SaveListWords(*game, 1), "cat dog cot");
  EXPECT_EQ(SavedWords(*game), "cat cot dog hat");
  EXPECT_TRUE(game->players[1].self_out);
}

}  // namespace
}  // namespace lockup
