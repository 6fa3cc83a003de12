// The keys of a turn: the move prompt, the time limit on its first key, the
// letter check, the confirmations and the word typed key by key.
#include "game/move_entry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/turn_play.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::LogHas;
using testing::LogShowsInOrder;
using testing::PlayerSetup;
using testing::SaveListWords;

class MoveEntry : public ::testing::Test {
 protected:
  void Start(std::initializer_list<PlayerSetup> players) { game = CatGame(players); }
  void StartThree() { Start({{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}}); }
  // With two players the prompts offer E as well, and a resignation brings the survivor's notice,
  // which takes one more key: hence the x that ends the scripts of such games.
  void StartTwo() { Start({{"Ann", "dog"}, {"Bob", "hat"}}); }

  std::unique_ptr<GameState> game;
};

TEST_F(MoveEntry, OnlyTheFirstKeyIsTimed) {
  StartThree();
  game->time_limit_on = true;
  game->turn_seconds = 30.0f;
  // The times are points on one clock, not gaps, so s comes ten seconds after the 30-second limit.
  // The reminder rings once and the late s still starts a save; the waits after it, up to 460
  // seconds long, ring nothing.
  ScriptKeysAt(40.0, "s");
  ScriptKeysAt(500.0, "c");
  ScriptKeysAt(700.0, "a");
  ScriptKeysAt(900.0, "b");
  ScriptKeysAt(1200.0, "y");

  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);

  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(MessageLog()[0], "Ann, please Save, Delete, Win, sAve-to-win, or Resign.  (00:30)");
  EXPECT_TRUE(LogShowsInOrder({"Time's up, Ann!  Please Save, Delete, Win, win-sAve or Resign.",
                               "Ann, please type the word you wish to save.", "c", "ca", "cab",
                               "Ann, you saved the word \"cab\".  Please confirm:  Y or N."}));
  EXPECT_EQ(BellCount(), 1);
  EXPECT_EQ(SaveListWords(*game, 1), "cat dog cab");
}

TEST_F(MoveEntry, DeleteToDrawOnlyWithTwoPlayersLeft) {
  StartThree();
  // With three in the game e is as wrong as x: each brings the error line, and then r and y
  // resign.
  ScriptKeys("exry");
  PlayTurn(*game);
  EXPECT_TRUE(LogShowsInOrder({"Ann, please Save, Delete, Win, sAve-to-win, or Resign.",
                               "Sorry, Ann, but error on response. Do S, D, W, A, or R.",
                               "Sorry, Ann, but error on response. Do S, D, W, A, or R.",
                               "Ann, you've elected to resign.  Please confirm: Y or N."}));
  // A wrong key at the prompt is silent, unlike a no, a time-out or a word of the wrong length.
  EXPECT_EQ(BellCount(), 0);

  StartTwo();
  game->current_player = 2;
  // E and cab make the move, n takes it back and brings the prompt again, the first x is a wrong
  // key there, and R with y resigns.
  ScriptKeys("EcabnxRyx");  // x: the survivor's notice
  PlayTurn(*game);
  EXPECT_TRUE(
      LogShowsInOrder({"Bob: Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign.",
                       "Bob, please type the word on which you wish to delete-to-draw.",
                       "Bob, you deleted-to-draw the word \"cab\".  Please confirm:  Y or N.",
                       "Try again, Bob! Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign.",
                       "Sorry, Bob, but error on response. Do S, D, W, A, E, or R.",
                       "Bob, you've elected to resign.  Please confirm: Y or N."}));
}

TEST_F(MoveEntry, NoAtTheWinQuestionRingsAndAsksAgain) {
  StartThree();
  // The first n rings and brings the prompt back, and W asks again. At that question q and r are
  // no answers, so r does not resign but repeats it; the second n rings, and now r with y resigns.
  // That makes four questions and two bells.
  ScriptKeys("wnWqrnry");
  PlayTurn(*game);
  EXPECT_TRUE(LogShowsInOrder({"Ann, you've elected to win.  Please confirm: Y or N.",
                               "Try again, Ann!  Please Save, Delete, Win, win-sAve or Resign.",
                               "Ann, you've elected to win.  Please confirm: Y or N.",
                               "Ann, you've elected to win.  Please confirm: Y or N.",
                               "Ann, you've elected to win.  Please confirm: Y or N.",
                               "Try again, Ann!  Please Save, Delete, Win, win-sAve or Resign.",
                               "Ann, you've elected to resign.  Please confirm: Y or N."}))
      << "q and r repeat the question";
  EXPECT_EQ(BellCount(), 2);
}

TEST_F(MoveEntry, WordPromptsAndConfirmations) {
  struct Case {
    const char* keys;
    const char* prompt;
    const char* confirmation;
  };
  // The move letter and the answer may be in either case, but the word is shown just as typed, as
  // CaB is. Each script ends in a no, after which the same turn goes on.
  const Case cases[] = {
      {"scabn", "Ann, please type the word you wish to save.",
       "Ann, you saved the word \"cab\".  Please confirm:  Y or N."},
      {"Dcabn", "Ann, please type the word you wish to delete.",
       "Ann, you deleted the word \"cab\".  Please confirm:  Y or N."},
      {"aCaBn", "Ann, please type the word you wish to save-to-win.",
       "Ann, you saved-to-win the word \"CaB\".  Please confirm:  Y or N."},
      {"ecabN", "Ann, please type the word on which you wish to delete-to-draw.",
       "Ann, you deleted-to-draw the word \"cab\".  Please confirm:  Y or N."},
  };
  for (const Case& c : cases) {
    StartTwo();
    ScriptKeys(c.keys);
    ScriptKeys("ryx");
    PlayTurn(*game);
    EXPECT_TRUE(LogShowsInOrder({c.prompt, c.confirmation})) << c.keys;
    EXPECT_EQ(SaveListWords(*game, 1), "cat dog") << "a no drops the word";
  }
}

TEST_F(MoveEntry, AKeyStruckDuringTheWordPauseAnswersTheConfirmation) {
  StartThree();
  ScriptKeys("scab");
  // The y comes halfway through the pause. It is kept for the question that follows, and the clock
  // check below shows that it does not cut the pause short.
  ScriptKeysAt(0.3, "y");  // the pause starts at once and lasts 0.6 seconds
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  EXPECT_GE(ScriptedSeconds(), 0.6);
  EXPECT_TRUE(
      LogShowsInOrder({"cab", "Ann, you saved the word \"cab\".  Please confirm:  Y or N."}));
  EXPECT_EQ(SaveListWords(*game, 1), "cat dog cab");
}

TEST_F(MoveEntry, ABlankAsTheLastLetterKeepsTheTurn) {
  StartThree();
  // A blank at the end counts as a missing letter, and this is found only after the y. The bell
  // rings, the prompt comes back and scaby is the next try of the same turn; a blank inside the
  // word would have cost the turn.
  ScriptKeys("sca ");
  ScriptKeys("y");
  ScriptKeys("scaby");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  EXPECT_TRUE(LogShowsInOrder({"Ann, you saved the word \"ca \".  Please confirm:  Y or N.",
                               "Wrong number of letters; try again: S, D, W, A or R.",
                               "Ann, please type the word you wish to save."}));
  EXPECT_EQ(BellCount(), 1);
  EXPECT_EQ(SaveListWords(*game, 1), "cat dog cab") << "the same player's turn went on";

  StartTwo();
  // The same slip in a game of two, where the message lists E among the moves; r, y and x then
  // finish the turn.
  ScriptKeys("dca yryx");
  PlayTurn(*game);
  EXPECT_TRUE(LogHas("Wrong number of letters; try again: S, D, W, A, E, or R."));
}

TEST_F(MoveEntry, AnEmptyNameLeavesThePunctuation) {
  Start({{"", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}});
  // The x, the w with n, and the r with y bring out the five lines below. The empty name adds
  // nothing between the fixed pieces, so commas and blanks stand as they are.
  ScriptKeys("xwnry");
  PlayTurn(*game);
  EXPECT_TRUE(LogShowsInOrder({", please Save, Delete, Win, sAve-to-win, or Resign.",
                               "Sorry, , but error on response. Do S, D, W, A, or R.",
                               ", you've elected to win.  Please confirm: Y or N.",
                               "Try again, !  Please Save, Delete, Win, win-sAve or Resign.",
                               ", you've elected to resign.  Please confirm: Y or N."}));
}

// With its period the full text is 81 characters, so just the period is lost. The prompt is cut at
// the line's end, not split in two as the messages with a key wait are.
TEST_F(MoveEntry, TheLongestRepromptKeepsItsFirstEightyCharacters) {
  Start({{"Alexandria", "dog"}, {"Bob", "hat"}});
  ScriptKeys("wnryx");
  PlayTurn(*game);
  const std::string cut =
      "Try again, Alexandria! Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign";
  // Checks the expected text itself, so that a slip in typing it is not taken for a wrong cut.
  ASSERT_EQ(cut.size(), 80u);
  EXPECT_TRUE(LogHas(cut)) << testing::MessageLogText();
}

}  // namespace
}  // namespace lockup
