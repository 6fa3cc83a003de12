// Fixed messages that a long name makes longer than the message line: shown
// over two messages, each with its key prompt, where the text would not fit;
// as they stand where it does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board_messages.h"
#include "game/game_driver.h"
#include "game/key_waits.h"
#include "game/solution_reports.h"
#include "game/turn_play.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::GameReadyForTurns;
using testing::LogShowsInOrder;
using testing::RecordMessagesAtKeyReads;

// At ten letters the name pushes each of the four texts tested with it past the 80 characters of
// the message line; the draw comes closest, at 81.
constexpr char kTenLetters[] = "Maximilian";

// In one piece the text would take 85 characters: 10 for the name, 54 for the rest and 21 for the
// key prompt. The break falls after "you win!", not at the earlier comma after the name.
TEST(LongNameMessages, TheWinTextIsSplitAfterTheName) {
  // The start word and the targets count as saved from the outset, so once Bob adds cot the ladder
  // cat cot cog dog is whole, with Bob's own target as one of its rungs.
  std::unique_ptr<GameState> game = CatGame({{"Bob", "cog"}, {kTenLetters, "dog"}});
  ScriptKeys("scoty");  // Bob saves cot
  ScriptKeys("wyxxx");  // Maximilian claims: two messages, then the ladder
  EXPECT_EQ(PlayTurns(*game), TurnOutcome::kWonByClaim);
  EXPECT_TRUE(LogShowsInOrder({"Maximilian, you win!  (Strike any key...)",
                               "An optimal solution from the save list is:  (Strike any key...)",
                               "cat cot cog dog  (Strike any key...)"}));
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST(LongNameMessages, TheCutOffNoticeIsSplitAfterItsFirstSentence) {
  // Cat is one letter away from both hat and cab, so the loss of cot cuts off Maximilian alone;
  // two players stay in and the turn passes.
  std::unique_ptr<GameState> game = CatGame({{kTenLetters, "dog"}, {"Bob", "hat"}, {"Cid", "cab"}});
  ScriptKeys("dcotyxxx");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  EXPECT_TRUE(LogShowsInOrder(
      {"Maximilian, without \"cot\" no ladder reaches \"dog\".  (Strike any key...)",
       "Maximilian, I'm sorry, but you're out.  (Strike any key...)",
       "Better luck next time.  (Strike any key...)"}));
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST(LongNameMessages, TheClaimantsLineIsSplitAfterTheName) {
  auto game = GameReadyForTurns(3, {"cat", "cot", "dog", "dot", "hat"}, "cat",
                                {{kTenLetters, "dog"}, {"Bob", "hat"}});
  game->current_player = 1;
  // The claim is set by hand, with no turn played. Four is the number of words in cat cot dot dog,
  // the shortest ladder to dog in this dictionary, so the claim is reported as optimal.
  game->claim_ladder_length = 4;
  ScriptKeys("xxx");
  ListCurrentSolutions(*game, 1);
  EXPECT_TRUE(
      LogShowsInOrder({"For Maximilian:  (Strike any key...)",
                       "Winning solution optimal given current deletions.  (Strike any key...)",
                       "For Bob:  cat hat   (Strike any key...)"}));
  EXPECT_EQ(UnreadKeyCount(), 0);
}

// Without cot neither dog nor dot can be reached from cat, and with two players that draws the
// game. The first part gets the usual key prompt; the shorter "(Strike any...)" stays with the
// last.
TEST(LongNameMessages, TheDrawIsSplitAfterAComma) {
  std::unique_ptr<GameState> game = CatGame({{kTenLetters, "dog"}, {"Cid", "dot"}});
  ScriptKeys("ecotyxx");
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kDrawn);
  EXPECT_TRUE(LogShowsInOrder({"Maximilian, you've cut both players off,  (Strike any key...)",
                               "thus drawing the game.   (Strike any...)"}));
  EXPECT_EQ(UnreadKeyCount(), 0);
}

// The messages as the game composes them, with the longest names that fit
// and one letter more.
TEST(LongNameMessages, TextsThatFitStandAsTheyAreAndLongerOnesSplit) {
  struct Case {
    std::vector<std::string> body;
    // Closes the last message; a part before it ends in the usual 21-character key prompt,
    // whatever this says.
    std::string ending;
    std::vector<std::string> shown;
  };
  // The first eight are pairs, one text of exactly 80 characters and one of 81: Alice gives 5 + 54
  // + 21 = 80, Alicia 81. In the last case 50 + 20 + 16 = 86 is too long; beside the key prompt a
  // first part has 59 characters, enough for the text up to bbbb (55) but not cccc (60).
  const Case cases[] = {
      {{"Alice", ", you win!  An optimal solution from the save list is:"},
       "  (Strike any key...)",
       {"Alice, you win!  An optimal solution from the save list is:  (Strike any key...)"}},
      {{"Alicia", ", you win!  An optimal solution from the save list is:"},
       "  (Strike any key...)",
       {"Alicia, you win!  (Strike any key...)",
        "An optimal solution from the save list is:  (Strike any key...)"}},
      {{"Abigail", ", I'm sorry, but you're out.  Better luck next time."},
       "  (Strike any key...)",
       {"Abigail, I'm sorry, but you're out.  Better luck next time.  (Strike any key...)"}},
      {{"Adelaide", ", I'm sorry, but you're out.  Better luck next time."},
       "  (Strike any key...)",
       {"Adelaide, I'm sorry, but you're out.  (Strike any key...)",
        "Better luck next time.  (Strike any key...)"}},
      {{"For ", "Ann", ":  ", "Winning solution optimal given current deletions."},
       "  (Strike any key...)",
       {"For Ann:  Winning solution optimal given current deletions.  (Strike any key...)"}},
      {{"For ", "Anna", ":  ", "Winning solution optimal given current deletions."},
       "  (Strike any key...)",
       {"For Anna:  (Strike any key...)",
        "Winning solution optimal given current deletions.  (Strike any key...)"}},
      {{"Alexandra", ", you've cut both players off, thus drawing the game."},
       "   (Strike any...)",
       {"Alexandra, you've cut both players off, thus drawing the game.   (Strike any...)"}},
      {{"Alexandria", ", you've cut both players off, thus drawing the game."},
       "   (Strike any...)",
       {"Alexandria, you've cut both players off,  (Strike any key...)",
        "thus drawing the game.   (Strike any...)"}},
      // Without a punctuation mark that fits, after the last word that does.
      {{std::string(50, 'a'), " bbbb cccc dddd eeee"},
       " (end of it all)",
       {std::string(50, 'a') + " bbbb  (Strike any key...)", "cccc dddd eeee (end of it all)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.front() + c.body.back());
    std::unique_ptr<GameState> game = CatGame({{"Ann", "dog"}});
    std::vector<std::string> messages;
    RecordMessagesAtKeyReads(*game, messages);
    ScriptKeys(std::string(c.shown.size(), 'x'));
    std::vector<std::string_view> pieces(c.body.begin(), c.body.end());
    // A braced list has its length fixed in the source, so each size of body in the table needs a
    // call of its own; another size fails the test here.
    switch (pieces.size()) {
      case 2:
        ShowWithKeyWait(*game, {pieces[0], pieces[1]}, c.ending);
        break;
      case 4:
        ShowWithKeyWait(*game, {pieces[0], pieces[1], pieces[2], pieces[3]}, c.ending);
        break;
      default:
        FAIL();
    }
    // The whole lists are compared, so a part too many or too few fails as well as a wrong break.
    EXPECT_EQ(messages, c.shown);
    for (const std::string& message : messages) EXPECT_LE(message.size(), 80u) << message;
    EXPECT_EQ(UnreadKeyCount(), 0);
  }
}

}  // namespace
}  // namespace lockup
