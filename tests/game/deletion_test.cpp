// Deletions and the settlement after them: who is searched again, who is cut
// off and told so, the sole survivor, and the refused deletion's undo.
#include "game/deletion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/board_messages.h"
#include "game/turn_play.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::CurrentLadder;
using testing::DeletedWords;
using testing::DeleteListWords;
using testing::GameReadyForTurns;
using testing::LogHas;
using testing::LogShowsInOrder;
using testing::PlayerSetup;
using testing::SetLadder;
using testing::WordPool;

TEST(Deletion, OfAWordOnNoLadderShowsTheWaitButSearchesNothing) {
  auto game = CatGame({{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}, {"Dan", "cab"}});
  // Not real ladders: any search would replace them. Dan's holds the word,
  // but he resigned: players out of the game are not examined.
  SetLadder(*game, 2, {"cat", "cab", "hat"});
  SetLadder(*game, 4, {"cat", "zap", "cab"});
  // A resignation is set up by hand, so the two flags and the count of players left have to be
  // changed together to agree.
  game->players[4].in_game = false;
  game->players[4].self_out = true;
  game->players_left = 3;
  // The keys of a deletion: d chooses it, zap is the word and y confirms. No x follows, because no
  // message here waits for a key.
  ScriptKeys("dzapy");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  EXPECT_EQ(CurrentLadder(*game, 4), "cat zap cab");
  // The flag marks a player cut off by a deletion who has not been told yet; Dan left by himself,
  // so it must stay clear even though his ladder held zap.
  EXPECT_FALSE(game->players[4].cut_off_untold);
  // Shown without a wait, and still up when the turn has passed.
  EXPECT_EQ(ScreenRow(24), "Just a moment, please...");
  EXPECT_EQ(CurrentLadder(*game, 2), "cat cab hat");
  EXPECT_EQ(game->players_left, 3);
  EXPECT_EQ(DeleteListWords(*game, 1), "zap");
  EXPECT_EQ(DeletedWords(*game), "zap");
  EXPECT_EQ(WordPool(*game), "cab cat cog cot dog dot hat");

  // The next board marks it in Ann's column, below the save list and a blank row.
  ShowMessage(*game, {"next"}, BoardWait::kNone);
  const std::string row = ScreenRow(8);
  const auto at = row.find("zap");
  ASSERT_NE(at, std::string::npos) << row;
  // The word has to start in the left third of an 80-column screen: 80u / 3 is 26, so columns 0 to
  // 25 pass.
  EXPECT_LT(at, 80u / 3);
  // The word has three letters, so the arrow stands directly after it, with no space between.
  EXPECT_EQ(row[at + 3], kArrowCharacter);
}

TEST(Deletion, ThatCutsOffOnlyTheMoverTellsHimAndPlayGoesOn) {
  auto game = CatGame({{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "cab"}});
  // The two x keys answer the two messages that wait, first the reason and then the notice.
  ScriptKeys("dcotyxx");
  // Bob and Cid are both still in, so nobody has won and the turn simply passes.
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  EXPECT_TRUE(LogShowsInOrder(
      {"Just a moment, please...",
       "Ann, without \"cot\" no ladder reaches \"dog\".  (Strike any key...)",
       "Ann, I'm sorry, but you're out.  Better luck next time.  (Strike any key...)"}));
  EXPECT_FALSE(game->players[1].in_game);
  EXPECT_FALSE(game->players[1].self_out);
  EXPECT_FALSE(game->players[1].cut_off_untold) << "cleared once told";
  EXPECT_EQ(game->players_left, 2);
  EXPECT_EQ(DeleteListWords(*game, 1), "cot");
  EXPECT_EQ(UnreadKeyCount(), 0);
}

// Both ladders to dog are four words long, one through dot and one through cog. Deleting dot
// breaks Ann's but not Cid's, and the search has to give her the one through cog.
TEST(Deletion, ASearchFindsTheNextLadderWhenOneIsLeft) {
  auto game = GameReadyForTurns(3, {"cat", "cog", "cot", "dog", "dot", "hat"}, "cat",
                                {{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dog"}});
  SetLadder(*game, 1, {"cat", "cot", "dot", "dog"});
  SetLadder(*game, 3, {"cat", "cot", "cog", "dog"});
  // Bob makes the deletion, so the ladder that is replaced belongs to a player who is not on the
  // move.
  game->current_player = 2;
  ScriptKeys("ddoty");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  EXPECT_EQ(CurrentLadder(*game, 1), "cat cot cog dog");
  // The length counts words and not steps: cat cot cog dog is 4, both ends included.
  EXPECT_EQ(game->players[1].backup_ladder_length, 4);
  EXPECT_EQ(game->players_left, 3);
  EXPECT_FALSE(
      LogHas("Ann, I'm sorry, but you're out.  Better luck next time.  (Strike any key...)"));
}

TEST(Deletion, ThatLeavesOneOtherPlayerMakesHimTheWinnerWithReasonsButNoNotices) {
  auto game = CatGame({{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}});
  // Three waits follow the deletion: a reason for Ann, a reason for Cid and Bob's win. Notices
  // would need two more keys.
  ScriptKeys("dcotyxxx");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kWonBySurvival);
  EXPECT_TRUE(
      LogShowsInOrder({"Just a moment, please...",
                       "Ann, without \"cot\" no ladder reaches \"dog\".  (Strike any key...)",
                       "Cid, without \"cot\" no ladder reaches \"dot\".  (Strike any key...)",
                       "Bob, you are the only one left.  You win!  (Strike any key...)"}));
  // The game is over at this point, so the notice of being out is dropped while the reason is
  // still given.
  EXPECT_FALSE(
      LogHas("Ann, I'm sorry, but you're out.  Better luck next time.  (Strike any key...)"));
  EXPECT_EQ(BellCount(), 5);
  EXPECT_EQ(UnreadKeyCount(), 0);
  EXPECT_EQ(game->players_left, 1);
  EXPECT_EQ(DeleteListWords(*game, 1), "cot");
}

TEST(Deletion, CutOffNoticesComeInPlayerOrder) {
  auto game =
      CatGame({{"Ann", "dog"}, {"Bob", "dot"}, {"Cid", "hat"}, {"Dan", "cab"}, {"Eve", "cog"}});
  // Dan moves, yet the notices start with Ann: they follow the player numbers and not the order of
  // play from the mover.
  game->current_player = 4;
  // Three players are cut off, and each has a reason and a notice to dismiss, which makes six x
  // keys.
  ScriptKeys("dcotyxxxxxx");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  EXPECT_TRUE(LogShowsInOrder(
      {"Ann, I'm sorry, but you're out.  Better luck next time.  (Strike any key...)",
       "Bob, I'm sorry, but you're out.  Better luck next time.  (Strike any key...)",
       "Eve, I'm sorry, but you're out.  Better luck next time.  (Strike any key...)"}));
  // Cid and Dan remain, because hat and cab are each one step from cat and do not need cot.
  EXPECT_EQ(game->players_left, 2);
  EXPECT_EQ(std::count(MessageLog().begin(), MessageLog().end(), "Just a moment, please..."), 1)
      << "once for the deletion, whatever the searches";
}

// The parts of the game that a refused deletion must leave as they were, copied so that the state
// before and after can be compared as a whole.
struct Snapshot {
  std::string pool;
  int32_t word_count;
  std::string deleted;
  std::vector<std::string> ladders;
  std::vector<int32_t> ladder_lengths;
  std::vector<bool> in_game;
  std::vector<int32_t> delete_counts;
  int32_t players_left;
  int32_t mark_kind;

  // The members filled here stand in their order of declaration; the vectors start empty and get
  // one entry per player below.
  explicit Snapshot(const GameState& game)
      : pool(WordPool(game)),
        word_count(game.word_count),
        deleted(DeletedWords(game)),
        players_left(game.players_left),
        mark_kind(game.last_move_mark.list_kind) {
    // Players are numbered from 1, so entry 0 of the array is not looked at.
    for (int32_t p = 1; p <= game.player_count; ++p) {
      const PlayerRecord& record = game.players[p];
      // The whole text array is copied, not just the part ladder_length covers, so even a changed
      // byte behind the ladder's end counts as a difference.
      ladders.emplace_back(record.ladder.text, sizeof record.ladder.text);
      ladder_lengths.push_back(record.ladder_length);
      in_game.push_back(record.in_game);
      delete_counts.push_back(record.delete_count);
    }
  }
  // The defaulted comparison goes member by member, so a field added to the struct is compared
  // without further work.
  bool operator==(const Snapshot&) const = default;
};

TEST(Deletion, ThatWouldCutOffEverybodyIsRefusedAndUndone) {
  // Two players, and a one-player game whose only player would be cut off.
  for (int32_t players : {2, 1}) {
    auto game =
        players == 2 ? CatGame({{"Ann", "dog"}, {"Cid", "dot"}}) : CatGame({{"Ann", "dog"}});
    // An earlier deletion, so that the list of deleted words is not empty.
    game->deleted_words[game->deleted_count++] = testing::Word("zap");
    --game->word_count;  // zap is the last word of the pool
    // Taken after zap was removed by hand, so the undo has to return to a pool that already lacks
    // one word, not to the full one.
    const Snapshot before(*game);

    // The final x answers the message that the turn is lost; the refusal itself is timed and takes
    // no key.
    ScriptKeys("dcotyx");
    // A refused deletion still costs the turn, in the one-player game too.
    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
    EXPECT_EQ(BellCount(), 1);
    EXPECT_TRUE(
        LogShowsInOrder({"Just a moment, please...",
                         "Not an acceptable choice--would knock ALL players out, including you!",
                         "You lose your turn, Ann. (Strike any key to continue.)"}));
    EXPECT_GE(ScriptedSeconds(), 5.0) << "the refusal stays up for 5 seconds";
    EXPECT_TRUE(Snapshot(*game) == before) << players << " players";
    // cot must be off the list again while the earlier zap stays: an undo that emptied the list
    // would fail here.
    EXPECT_EQ(DeletedWords(*game), "zap");
    EXPECT_EQ(DeleteListWords(*game, 1), "");
    for (int32_t p = 1; p <= game->player_count; ++p) EXPECT_FALSE(game->players[p].cut_off_untold);
  }
}

TEST(Deletion, ThatLeavesTheOnlyPlayerALadderPassesTheTurnOfAOnePlayerGame) {
  auto game = GameReadyForTurns(3, {"cat", "cog", "cot", "dog", "dot"}, "cat", {{"Ann", "dog"}});
  // This ladder runs through dot, so the deletion forces a search, and the way through cog is what
  // keeps Ann in.
  SetLadder(*game, 1, {"cat", "cot", "dot", "dog"});
  ScriptKeys("ddoty");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  // One player left is normally a win by survival, but this game began with one, so the count
  // alone must not end it.
  EXPECT_FALSE(LogHas("Ann, you are the only one left.  You win!  (Strike any key...)"));
  EXPECT_EQ(BellCount(), 0);
  EXPECT_EQ(CurrentLadder(*game, 1), "cat cot cog dog");
  EXPECT_EQ(DeleteListWords(*game, 1), "dot");
  EXPECT_TRUE(game->players[1].in_game);
  EXPECT_EQ(UnreadKeyCount(), 0) << "nothing waits for a key";
}

}  // namespace
}  // namespace lockup
