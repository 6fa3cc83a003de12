/*
 * Checks the step from game state to screen: a two-player position is built directly in memory,
 * turned into board content, and shown on a scripted terminal. Some tests inspect the content
 * itself, while others script keys first, show a message, then compare the returned key with the
 * text on row 24.
 */
#include "game/board_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "screen/terminal.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using testing::Letters;
using testing::Word;

class BoardMessages : public ::testing::Test {
 protected:
  // The scripted terminal outlives a single test, so it is reset first; otherwise keys left unread
  // by one test could reach the next.
  void SetUp() override {
    ResetScriptedTerminal();
    game->player_count = 2;
    game->word_length = 3;
    game->start_word = Word("cat");
    // Players are numbered from 1, so slot 0 is only a filler.
    const char* names[] = {"", "Ann", "Bob"};
    for (int32_t p = 1; p <= 2; ++p) {
      PlayerRecord& player = game->players[p];
      const std::string name = names[p];
      // copy writes no terminating null, so the name is valid only together with name_length.
      name.copy(player.name, name.size());
      player.name_length = static_cast<int32_t>(name.size());
      player.target_word = Word(p == 1 ? "dog" : "pig");
      player.save_list[0] = game->start_word;
      player.save_list[1] = player.target_word;
      player.save_count = 2;
    }
  }

  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

TEST_F(BoardMessages, TheBoardShowsWhatTheGameHolds) {
  PlayerRecord& bob = game->players[2];
  // The start word and target already fill slots 0 and 1, so cot lands in slot 2 and the count
  // becomes 3.
  bob.save_list[bob.save_count++] = Word("cot");
  bob.delete_list[bob.delete_count++] = Word("cog");
  game->last_move_mark = {2, kMarkDeleteList, 1};
  game->display_kind = TextMode::kColour;
  game->answered_colour = false;
  SetMessage(*game, {"Bob", ", hello"});

  const auto board = std::make_unique<BoardContent>(BoardFor(*game, BoardWait::kTimedKey, 30.0f));
  EXPECT_EQ(board->word_length, 3);
  EXPECT_EQ(board->column_count, 2);
  EXPECT_EQ(board->colours, BoardColourSet::kGray);
  EXPECT_EQ(Letters(board->start_word, 3), "cat");
  // Columns are indexed from 0, so player 2 is columns[1], yet the mark keeps column number 2.
  const BoardColumn& column = board->columns[1];
  EXPECT_EQ(std::string(column.name, static_cast<size_t>(column.name_length)), "Bob");
  EXPECT_EQ(Letters(column.target_word, 3), "pig");
  ASSERT_EQ(column.save_count, 3);
  EXPECT_EQ(Letters(column.save_list[2], 3), "cot");
  ASSERT_EQ(column.delete_count, 1);
  EXPECT_EQ(Letters(column.delete_list[0], 3), "cog");
  EXPECT_EQ(board->mark.column, 2);
  EXPECT_EQ(board->mark.list, MarkedList::kDeleteList);
  EXPECT_EQ(board->mark.index, 1);
  EXPECT_EQ(std::string(board->message, static_cast<size_t>(board->message_length)), "Bob, hello");
  EXPECT_EQ(board->wait, BoardWait::kTimedKey);
  EXPECT_EQ(board->seconds, 30.0f);
}

TEST_F(BoardMessages, TheColourSetFollowsTheDisplay) {
  EXPECT_EQ(ColourSetFor(TextMode::kColour, true), BoardColourSet::kColour);
  EXPECT_EQ(ColourSetFor(TextMode::kColour, false), BoardColourSet::kGray);
  EXPECT_EQ(ColourSetFor(TextMode::kMonochrome, true), BoardColourSet::kMonochrome);
}

TEST_F(BoardMessages, TheKeyStruckComesBack) {
  ScriptKeysAt(0.5, "w");
  BoardKey shown = ShowMessage(*game, {"Your move"}, BoardWait::kTimedKey, 120.0f);
  EXPECT_TRUE(shown.struck);
  EXPECT_EQ(shown.key, 'w');
  // The 120 seconds allowed appear as two minutes.
  EXPECT_EQ(ScreenRow(24), "Your move  (02:00)");

  shown = ShowMessage(*game, {"Wait"}, BoardWait::kPause, 1.0f);
  EXPECT_FALSE(shown.struck);
  EXPECT_EQ(shown.key, '\0');
}

TEST_F(BoardMessages, WithoutAWaitNoKeyIsRead) {
  // This key is bait: if the call read it, the unread count would drop to 0.
  ScriptKeys("y");
  const BoardKey shown = ShowMessage(*game, {"Game over; thank you."}, BoardWait::kNone);
  EXPECT_FALSE(shown.struck);
  EXPECT_EQ(UnreadKeyCount(), 1);
  EXPECT_EQ(ScreenRow(24), "Game over; thank you.");
}

}  // namespace
}  // namespace lockup
