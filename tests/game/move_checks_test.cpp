// The checks of a typed word and the Save: which words cost the turn, which
// keep it, and what a Save records.
#include "game/move_checks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/board_messages.h"
#include "game/list_room.h"
#include "game/turn_play.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::DeletedWords;
using testing::DeleteListWords;
using testing::LogHas;
using testing::LogShowsInOrder;
using testing::PlayerSetup;
using testing::SavedWords;
using testing::SaveListWords;
using testing::Word;
using testing::WordPool;

// With three players, two are left when one resigns, so a test can end a turn by resigning without
// ending the game.
class MoveChecks : public ::testing::Test {
 protected:
  void SetUp() override { game = CatGame({{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}}); }

  // Plays the current player's turn on these keys; the turn must pass.
  void Turn(std::string_view keys) {
    // PlayTurn leaves current_player as it was: a test can call this again and again for one
    // player, and must set current_player itself to change over. That no key is left over shows
    // that the x at the end of a script was taken by the notice's key wait.
    ScriptKeys(keys);
    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses) << keys;
    EXPECT_EQ(UnreadKeyCount(), 0) << keys;
  }

  std::unique_ptr<GameState> game;
};

// The words tried are another player's target (dog), Bob's own (hat), the start word (cat) and
// another player's save (zap). In "ddogyx" the d picks the move, dog is the word, y confirms it
// and x answers the notice. Save, Delete and save-to-win all meet the same refusal.
TEST_F(MoveChecks, PuzzleWordsAndSavedWordsCannotBeDeletedOrSavedAgain) {
  Turn("szapy");  // Ann saves zap
  game->current_player = 2;
  const std::string pool = WordPool(*game);
  for (const char* keys : {"ddogyx", "dhatyx", "dcatyx", "Dzapyx", "scatyx", "azapyx"}) {
    Turn(keys);
    EXPECT_TRUE(LogHas("Word already saved; you lose your turn, Bob.  (Strike any key...)"))
        << keys;
  }
  EXPECT_EQ(WordPool(*game), pool);
  EXPECT_EQ(game->deleted_count, 0);
  EXPECT_EQ(SavedWords(*game), "cat dog dot hat zap");
  // Bob's list still holds just what it opened with, the start word and his target; zap is on
  // Ann's list, yet it is barred to Bob too.
  EXPECT_EQ(SaveListWords(*game, 2), "cat hat");
}

TEST_F(MoveChecks, ADeletedWordCannotBeSavedOrDeletedAgain) {
  Turn("dcaby");  // cab lies on nobody's ladder
  ASSERT_EQ(DeletedWords(*game), "cab");
  game->current_player = 2;
  for (const char* keys : {"scabyx", "dcabyx", "acabyx"}) {
    // Clears the log, so that the notice found below belongs to this turn and not to the one
    // before.
    ResetScriptedTerminal();
    Turn(keys);
    EXPECT_TRUE(LogHas("Word already deleted; you lose your turn, Bob.  (Strike any key...)"))
        << keys;
  }
  EXPECT_EQ(SaveListWords(*game, 2), "cat hat");
  EXPECT_EQ(DeleteListWords(*game, 2), "");
}

// The dictionary has cab but not CAB. A blank as the last letter would keep the turn, but "c b"
// and " og" end in a letter, so they go on to the dictionary and fail there like xyz.
TEST_F(MoveChecks, WordsOutsideTheDictionaryCostTheTurn) {
  // The other case is not folded, and a blank inside passes the length check.
  for (const char* keys : {"sCAByx", "sc byx", "dxyzyx", "s ogyx"}) {
    ResetScriptedTerminal();
    Turn(keys);
    EXPECT_TRUE(LogHas("Not a word--you lose your turn, Ann.  (Strike any key...)")) << keys;
  }
  EXPECT_EQ(SaveListWords(*game, 1), "cat dog");
  EXPECT_EQ(game->deleted_count, 0);
}

TEST_F(MoveChecks, TheFirstSaveShowsThirdInTheColumnWithTheArrow) {
  Turn("scaby");
  // The start word and three targets make four saved words before the move, and cab is the fifth.
  // Ann's own list held cat and dog, so there cab is third.
  EXPECT_EQ(game->saved_count, 5);
  EXPECT_EQ(SavedWords(*game), "cab cat dog dot hat");
  EXPECT_EQ(game->players[1].save_count, 3);
  EXPECT_EQ(game->last_move_mark.player, 1);
  EXPECT_EQ(game->last_move_mark.list_kind, kMarkSaveList);
  EXPECT_EQ(game->last_move_mark.index, 3);
  EXPECT_EQ(game->word_count, 8) << "a saved word stays in the word pool";

  ShowMessage(*game, {"next"}, BoardWait::kNone);
  // A word stands four rows below its number on the list: the third on row 7 here, the eighteenth
  // on row 22 in the ColumnRoom test.
  const std::string row = ScreenRow(7);
  const auto at = row.find("cab");
  ASSERT_NE(at, std::string::npos) << row;
  // Three columns share the 80 characters, so the first ends before offset 26; the arrow follows
  // the word's three letters directly.
  EXPECT_LT(at, 80u / 3) << "in the first player's column";
  EXPECT_EQ(row[at + 3], kArrowCharacter);
}

TEST_F(MoveChecks, AFullListRefusesTheMoveAndKeepsTheTurn) {
  struct Case {
    const char* keys;
    // Brings a new game to one of its limits, either the player's own list or the array of words
    // shared by all players; each limit has its own message.
    void (*fill)(GameState&);
    const char* message;
  };
  const Case cases[] = {
      {"scaby", [](GameState& g) { g.players[1].save_count = kSaveListCapacity; },
       "Your save list is full; try again: S, D, W, A or R."},
      {"acaby",
       [](GameState& g) {
         while (g.saved_count < kSavedWordsCapacity) g.saved_words[g.saved_count++] = Word("zzz");
       },
       "No room for more saved words; try again: S, D, W, A or R."},
      {"dcaby", [](GameState& g) { g.players[1].delete_count = kDeleteListCapacity; },
       "Your delete list is full; try again: S, D, W, A or R."},
      {"dcaby",
       [](GameState& g) {
         while (g.deleted_count < kDeletedWordsCapacity) {
           g.deleted_words[g.deleted_count++] = Word("zzz");
         }
       },
       "No room for more deleted words; try again: S, D, W, A or R."},
  };
  for (const Case& c : cases) {
    // A new game for each case undoes the last fill and starts the bell count from zero, which the
    // count of one below relies on.
    SetUp();
    c.fill(*game);
    // The counts are taken after the fill, so a difference further down can come only from the
    // turn itself.
    const int32_t saved = game->saved_count;
    const int32_t deleted = game->deleted_count;
    const int32_t saves = game->players[1].save_count;
    const int32_t deletes = game->players[1].delete_count;
    const std::string pool = WordPool(*game);
    ScriptKeys(c.keys);
    ScriptKeys("ry");  // the same turn goes on: Ann resigns
    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
    EXPECT_TRUE(
        LogShowsInOrder({c.message, "Ann, you've elected to resign.  Please confirm: Y or N."}))
        << c.message;
    EXPECT_EQ(BellCount(), 1);
    EXPECT_EQ(game->saved_count, saved);
    EXPECT_EQ(game->deleted_count, deleted);
    EXPECT_EQ(game->players[1].save_count, saves);
    EXPECT_EQ(game->players[1].delete_count, deletes);
    EXPECT_EQ(WordPool(*game), pool);
    EXPECT_EQ(game->last_move_mark.list_kind, kMarkNone);
  }
}

// The board's narrowest setups: a column full to its room on the board is a
// full list, so a Save or Delete that would not fit keeps the turn.
TEST(ColumnRoom, AColumnFullOnTheBoardRefusesMoreWords) {
  struct Case {
    int32_t players;
    int32_t word_length;
    std::initializer_list<std::string_view> dictionary;
    std::string_view start;
    std::string_view target;
    std::string_view last_saved;  // fills the last room of the column
    std::string_view refused;
    // The number of words one player's column holds on the board, saves and deletes together.
    int32_t room;
    int32_t row;  // of the last saved word
    int32_t column;
  };
  const Case cases[] = {
      {9,
       3,
       {"cab", "cat", "cog", "cot", "dog", "dot", "hat", "zap"},
       "cat",
       "dog",
       "cab",
       "zap",
       18,
       22,
       6},
      {9,
       4,
       {"card", "care", "cart", "core", "cord", "ward", "word"},
       "card",
       "word",
       "cart",
       "care",
       18,
       22,
       7},
      {8,
       5,
       {"bards", "bares", "cards", "cares", "carts", "dares", "darts"},
       "cards",
       "bards",
       "carts",
       "cares",
       18,
       22,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.players << " players, " << c.word_length << " letters");
    const std::vector<PlayerSetup> players(static_cast<size_t>(c.players), {"Ann", c.target});
    std::unique_ptr<GameState> game =
        testing::GameReadyForTurns(c.word_length, c.dictionary, c.start, players);
    // The list opens with the start word and the target, so fifteen fillers bring it to 17, one
    // short of the room. They go on Ann's list alone and not into saved_words, so it is the column
    // and not the shared array that fills up.
    PlayerRecord& ann = game->players[1];
    while (ann.save_count < c.room - 1) ann.save_list[ann.save_count++] = Word("zzzzz");
    ScriptKeys("s" + std::string(c.last_saved) + "y");
    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
    ASSERT_EQ(ann.save_count, c.room);
    ShowMessage(*game, {"next"}, BoardWait::kNone);
    // The case counts columns from one, substr from zero.
    EXPECT_EQ(ScreenRow(c.row).substr(static_cast<size_t>(c.column - 1),
                                      static_cast<size_t>(c.word_length)),
              c.last_saved);

    // The computers ask the same question before they choose a move.
    EXPECT_FALSE(RoomToSaveFor(*game, 1));
    // Ann has deleted nothing, yet she has no room to delete: her 18 saves use up the column for
    // both lists.
    EXPECT_FALSE(RoomToDeleteFor(*game, 1));
    // Room is counted for each player apart; this one still has just the start word and the
    // target.
    EXPECT_TRUE(RoomToSaveFor(*game, 2));
    EXPECT_TRUE(RoomToDeleteFor(*game, 2));

    ResetScriptedTerminal();
    game->current_player = 1;
    const std::string pool = WordPool(*game);
    // All three tries belong to one turn: the two refusals keep it and the resignation ends it.
    // The refusals read the same as those for a list at its fixed capacity.
    ScriptKeys("s" + std::string(c.refused) + "y");
    ScriptKeys("d" + std::string(c.refused) + "y");
    ScriptKeys("ry");
    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
    EXPECT_TRUE(LogShowsInOrder({"Your save list is full; try again: S, D, W, A or R.",
                                 "Your delete list is full; try again: S, D, W, A or R.",
                                 "Ann, you've elected to resign.  Please confirm: Y or N."}));
    EXPECT_EQ(ann.save_count, c.room);
    EXPECT_EQ(ann.delete_count, 0);
    EXPECT_EQ(game->deleted_count, 0);
    EXPECT_EQ(WordPool(*game), pool);
  }
}

}  // namespace
}  // namespace lockup
