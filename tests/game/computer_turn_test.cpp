// A computer's turn runs through the turn code as a person's does: the same
// messages, the same effects; at its pace, with keys struck meanwhile
// skipping its pauses and never taken as a move. A game of computers alone
// answers its own questions; in any other the people answer them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "computer/computer_player.h"
#include "computer/computer_workspace.h"
#include "game/game_driver.h"
#include "game/move_checks.h"
#include "game/turn_play.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::DeleteListWords;
using testing::LogHas;
using testing::LogShowsInOrder;
using testing::MessageLogText;
using testing::PlayerSetup;
using testing::SaveListWords;

constexpr char kGlobalQuestion[] =
    "Want to see globally optimal solutions for all players?  Y or N.";

constexpr ComputerStrength kEveryStrength[] = {ComputerStrength::kEasy, ComputerStrength::kMedium,
                                               ComputerStrength::kHard, ComputerStrength::kRandom};

// The workspace the computer seats of a test game think in.
class ComputerTurns : public ::testing::Test {
 protected:
  void TearDown() override { SetReadHook(nullptr); }

  void SeatComputer(GameState& game, int32_t player, ComputerStrength strength, float pace = 0.0f) {
    game.players[player].is_computer = true;
    game.players[player].strength = strength;
    game.computer_pace_seconds = pace;
    game.computer_workspace = workspace.get();
  }

  // Records the keys a computer typed, and when it had typed them, at the
  // read that drops the keys struck meanwhile. With `acknowledge`, a wait
  // after its move (a "(Strike any key...)") gets a key.
  void RecordComputerKeys(const GameState& game, bool acknowledge = false) {
    SetReadHook([this, &game, acknowledge](ScriptedRead) {
      const ComputerTurn& turn = game.computer_turn;
      if (turn.typing && turn.next_key == turn.key_count) {
        typed.assign(turn.keys, static_cast<size_t>(turn.key_count));
        typed_at = ScriptedSeconds();
      }
      if (acknowledge && !turn.typing && UnreadKeyCount() == 0) ScriptKeys("x");
    });
  }

  std::unique_ptr<ComputerWorkspace> workspace = std::make_unique<ComputerWorkspace>();
  std::string typed;
  double typed_at = -1.0;
};

// The positions the computers are tried in: two and three players of the
// cat game, the computer first to move.
std::vector<std::vector<PlayerSetup>> Positions() {
  return {{{"Hal", "dog"}, {"Ann", "hat"}},
          {{"Hal", "cog"}, {"Ann", "dog"}},
          {{"Hal", "hat"}, {"Ann", "dot"}, {"Bob", "dog"}}};
}

TEST_F(ComputerTurns, AComputersTurnIsAPersonsTurnTypedForHim) {
  for (const ComputerStrength strength : kEveryStrength) {
    for (const auto& players : Positions()) {
      SCOPED_TRACE(std::to_string(static_cast<int32_t>(strength)) + " against " +
                   std::string(players[1].target));
      auto computer_game = CatGame(players);
      SeatComputer(*computer_game, 1, strength);
      RecordComputerKeys(*computer_game, true);
      const TurnOutcome computer_outcome = PlayTurn(*computer_game);
      SetReadHook(nullptr);
      const std::vector<std::string> computer_messages = MessageLog();
      const int32_t computer_bells = BellCount();
      ASSERT_FALSE(typed.empty());

      // A person who types the same keys sees the same boards and gets the
      // same effects.
      auto person_game = CatGame(players);
      ScriptKeys(typed);
      SetReadHook([](ScriptedRead) {
        if (UnreadKeyCount() == 0) ScriptKeys("x");
      });
      const TurnOutcome person_outcome = PlayTurn(*person_game);
      SetReadHook(nullptr);
      EXPECT_EQ(computer_outcome, person_outcome) << typed;
      EXPECT_EQ(computer_messages, MessageLog()) << typed;
      EXPECT_EQ(computer_bells, BellCount()) << typed;
      for (int32_t p = 1; p <= computer_game->player_count; ++p) {
        EXPECT_EQ(SaveListWords(*computer_game, p), SaveListWords(*person_game, p)) << typed;
        EXPECT_EQ(DeleteListWords(*computer_game, p), DeleteListWords(*person_game, p)) << typed;
        EXPECT_EQ(computer_game->players[p].in_game, person_game->players[p].in_game) << typed;
      }
    }
  }
}

// Steps of a turn that typed these keys: each key struck after one, and a
// word shown whole before its confirmation.
int32_t StepsFor(const std::string& keys) {
  return static_cast<int32_t>(keys.size()) + (keys.size() > 2 ? 1 : 0);
}

TEST_F(ComputerTurns, EveryStepStaysOnTheBoardForThePace) {
  for (const ComputerStrength strength : kEveryStrength) {
    auto game = CatGame({{"Hal", "dog"}, {"Ann", "hat"}});
    SeatComputer(*game, 1, strength, 0.5f);
    RecordComputerKeys(*game);
    PlayTurn(*game);
    ASSERT_FALSE(typed.empty());
    EXPECT_NEAR(typed_at, 0.5 * StepsFor(typed), 0.05) << typed;
  }
}

TEST_F(ComputerTurns, KeysStruckDuringAComputersTurnSkipItsPausesAndAreNoMove) {
  const struct {
    const char* name;
    float pace;
    double struck_at;  // virtual seconds from the start of the turn
    std::string keys;
  } cases[] = {
      {"during a pause", 0.5f, 0.7, "s"},
      {"several during pauses", 0.5f, 0.2, "dw"},
      {"without pauses", 0.0f, 0.0, "scat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto game = CatGame({{"Hal", "dog"}, {"Ann", "hat"}});
    SeatComputer(*game, 1, ComputerStrength::kEasy, c.pace);
    ScriptKeysAt(c.struck_at, c.keys);
    RecordComputerKeys(*game);
    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
    EXPECT_EQ(UnreadKeyCount(), 0) << "a key struck during the turn is left for the next";
    ASSERT_FALSE(typed.empty());
    if (c.pace > 0.0f) {
      EXPECT_NEAR(typed_at, c.struck_at, 0.05) << "the pauses after the key were not skipped";
      EXPECT_LT(typed_at, 0.5 * StepsFor(typed));
    }

    // The person's turn begins with his prompt, waiting for a key of his.
    SetReadHook(nullptr);
    AdvanceToNextPlayer(*game);
    EXPECT_THROW(PlayTurn(*game), ScriptExhausted);
    EXPECT_EQ(ScreenRow(24), "Ann: Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign.");
    for (const std::string& message : MessageLog()) {
      EXPECT_EQ(message.find("Sorry"), std::string::npos) << message;
      EXPECT_EQ(message.find("Ann, please type"), std::string::npos) << message;
    }
  }
}

// The first key struck at a computer's turn skips its pauses and the turn
// ends at once; a second key struck hastily after it, up to 0.3 s after the
// turn, is no move of the person who plays next. His own key after that is.
TEST_F(ComputerTurns, AHastySecondKeyAfterAComputersTurnIsNoMoveOfTheNextPlayer) {
  for (const double second_key_after : {0.0, 0.1, 0.2, 0.29}) {
    SCOPED_TRACE(second_key_after);
    auto game = CatGame({{"Hal", "dog"}, {"Ann", "hat"}});
    SeatComputer(*game, 1, ComputerStrength::kEasy, 0.5f);
    ScriptKeysAt(0.7, "s");
    ScriptKeysAt(0.7 + second_key_after, "d");  // would be Ann's delete
    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
    // Ann resigns 0.35 s after the computer's turn, and Hal's win is seen.
    ScriptKeysAt(1.05, "r");
    ScriptKeysAt(1.1, "y");
    ScriptKeysAt(1.5, "x");
    AdvanceToNextPlayer(*game);
    TurnOutcome outcome = TurnOutcome::kTurnPasses;
    EXPECT_NO_THROW(outcome = PlayTurn(*game));
    EXPECT_EQ(outcome, TurnOutcome::kWonBySurvival);
    EXPECT_FALSE(LogHas("Ann, please type the word you wish to delete.")) << MessageLogText();
    EXPECT_TRUE(LogShowsInOrder({"Ann: Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign.",
                                 "Ann, you've elected to resign.  Please confirm: Y or N."}));
    EXPECT_EQ(UnreadKeyCount(), 0);
  }
}

TEST_F(ComputerTurns, AComputerIsNeverTimed) {
  auto game = CatGame({{"Hal", "dog"}, {"Ann", "hat"}});
  SeatComputer(*game, 1, ComputerStrength::kMedium);
  game->time_limit_on = true;
  game->turn_seconds = 0.0f;  // a person's first wait would end at once
  PlayTurn(*game);
  for (const std::string& message : MessageLog()) {
    EXPECT_EQ(message.find("Time's up"), std::string::npos) << message;
  }
}

TEST_F(ComputerTurns, AGameOfComputersAloneAnswersItsOwnQuestions) {
  for (const ComputerStrength strength : kEveryStrength) {
    SCOPED_TRACE(static_cast<int32_t>(strength));
    auto game = CatGame({{"Hal", "dog"}, {"Eve", "hat"}, {"Ida", "cog"}});
    for (int32_t p = 1; p <= 3; ++p) SeatComputer(*game, p, strength);
    // Nothing is scripted: a wait for a key would end the test.
    EndGame(*game, PlayTurns(*game));
    EXPECT_EQ(ScreenRow(24), "Game over; thank you.");
    // Every report was asked for: each player's first ladder is listed.
    EXPECT_TRUE(LogShowsInOrder({kGlobalQuestion}));
    int32_t listed = 0;
    bool after_question = false;
    for (const std::string& message : MessageLog()) {
      after_question = after_question || message == kGlobalQuestion;
      if (after_question && message.rfind("For ", 0) == 0) ++listed;
    }
    EXPECT_EQ(listed, 3);
  }
}

TEST_F(ComputerTurns, TheEndOfGameQuestionsWaitForThePeople) {
  auto game = CatGame({{"Ann", "dog"}, {"Hal", "hat"}});
  SeatComputer(*game, 2, ComputerStrength::kHard);
  ScriptKeys("ryx");  // Ann resigns: the computer is left alone and wins
  EXPECT_EQ(PlayTurns(*game), TurnOutcome::kWonBySurvival);
  EXPECT_THROW(EndGame(*game, TurnOutcome::kWonBySurvival), ScriptExhausted);
  EXPECT_EQ(ScreenRow(24), "Want to see your optimal solution given current deletions?    Y or N.");

  game = CatGame({{"Ann", "dog"}, {"Hal", "hat"}});
  SeatComputer(*game, 2, ComputerStrength::kHard);
  ScriptKeys(
      "ryx"
      "nnn");
  EndGame(*game, PlayTurns(*game));
  EXPECT_EQ(UnreadKeyCount(), 0);
  EXPECT_TRUE(LogShowsInOrder({"Hal, you are the only one left.  You win!  (Strike any key...)",
                               "Want to see your optimal solution given current deletions?    Y "
                               "or N.",
                               "Want to see optimal solutions for others given current "
                               "deletions?  Y or N.",
                               kGlobalQuestion, "Game over; thank you."}));
}

// Scripted games of a person, Ann, against a computer that moves second.
// In both lists the computer's ladder to bin runs cat bat (bit or ban) bin.
// With dot, Ann's every ladder to dog hangs on cot; with hat and hot she has
// two ways round, and the computer's on bat alone.
std::unique_ptr<GameState> OneWayForAnn() {
  return testing::GameReadyForTurns(3, {"bat", "bin", "bit", "cat", "cog", "cot", "dog", "dot"},
                                    "cat", {{"Ann", "dog"}, {"Computer", "bin"}});
}
std::unique_ptr<GameState> TwoWaysForAnn() {
  return testing::GameReadyForTurns(
      3, {"ban", "bat", "bin", "bit", "cat", "cog", "cot", "dog", "dot", "hat", "hot"}, "cat",
      {{"Ann", "dog"}, {"Computer", "bin"}});
}

class ScriptedGames : public ComputerTurns {
 protected:
  // Ann saves the word, then the computer moves; keys for the messages after
  // its move come from the hook.
  TurnOutcome AnnSavesThenTheComputerMoves(GameState& game, std::string_view word,
                                           ComputerStrength strength) {
    SeatComputer(game, 2, strength);
    ScriptKeys("s" + std::string(word) + "y");
    EXPECT_EQ(PlayTurn(game), TurnOutcome::kTurnPasses);
    EXPECT_EQ(UnreadKeyCount(), 0);
    RecordComputerKeys(game, true);
    AdvanceToNextPlayer(game);
    EXPECT_EQ(game.current_player, 2);
    return PlayTurn(game);
  }
};

TEST_F(ScriptedGames, MediumCutsOffAPersonWhoseLadderHangsOnOneWord) {
  auto game = OneWayForAnn();
  EXPECT_EQ(AnnSavesThenTheComputerMoves(*game, "dot", ComputerStrength::kMedium),
            TurnOutcome::kWonBySurvival);
  EXPECT_EQ(typed, "dcoty");
  EXPECT_EQ(DeleteListWords(*game, 2), "cot");
  EXPECT_FALSE(game->players[1].in_game);
  EXPECT_TRUE(LogShowsInOrder({"Computer, you deleted the word \"cot\".  Please confirm:  Y or N.",
                               "Computer, you are the only one left.  You win!  (Strike any "
                               "key...)"}));
}

TEST_F(ScriptedGames, MediumClaimsWithSaveToWin) {
  auto game = TwoWaysForAnn();
  // The computer saved bat before: one more save wins.
  game->current_player = 2;
  RecordSave(*game, testing::Word("bat"));
  game->current_player = 1;
  EXPECT_EQ(AnnSavesThenTheComputerMoves(*game, "hot", ComputerStrength::kMedium),
            TurnOutcome::kWonByClaim);
  ASSERT_EQ(typed.size(), 5u);
  EXPECT_EQ(typed[0], 'a');
  EXPECT_TRUE(typed.substr(1, 3) == "bit" || typed.substr(1, 3) == "ban") << typed;
  EXPECT_TRUE(LogShowsInOrder({"Computer, you saved-to-win the word \"" + typed.substr(1, 3) +
                                   "\".  Please confirm:  Y or N.",
                               "Computer, you win!  (Strike any key...)"}));
}

// A message that waits for a key after a computer's move stays at least
// 0.3 s: a second key struck just after the one that hurried the computer
// does not dismiss the computer's win unseen.
TEST_F(ScriptedGames, TheComputersWinIsSeenBeforeAKeyDismissesIt) {
  constexpr char kWin[] = "Computer, you win!  (Strike any key...)";
  for (const double second_key_after : {0.05, 0.15, 0.25}) {
    SCOPED_TRACE(second_key_after);
    auto game = TwoWaysForAnn();
    game->current_player = 2;
    RecordSave(*game, testing::Word("bat"));
    game->current_player = 1;
    SeatComputer(*game, 2, ComputerStrength::kMedium, 0.5f);
    ScriptKeys("shoty");
    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
    const double turn_start = ScriptedSeconds();
    ScriptKeysAt(turn_start + 0.2, "x");  // skips the computer's pauses
    ScriptKeysAt(turn_start + 0.2 + second_key_after, "x");
    ScriptKeysAt(turn_start + 3.0, "z");
    // The win's last look for a key, and keys for the ladder shown after it.
    double win_last_read = -1.0;
    SetReadHook([&](ScriptedRead) {
      if (ScreenRow(24) == kWin) win_last_read = ScriptedSeconds();
      if (ScriptedSeconds() > turn_start + 2.99 && UnreadKeyCount() == 0) ScriptKeys("z");
    });
    AdvanceToNextPlayer(*game);
    EXPECT_EQ(PlayTurn(*game), TurnOutcome::kWonByClaim);
    SetReadHook(nullptr);
    EXPECT_TRUE(LogShowsInOrder({kWin}));
    EXPECT_NEAR(win_last_read, turn_start + 3.0, 0.02) << "the win was dismissed by the hasty key";
  }
}

TEST_F(ScriptedGames, HardProtectsItsOnlyBottleneckWhenAPersonThreatensIt) {
  // Ann, next to move, could cut the computer off by deleting bat; she has
  // two ways round any one deletion of the computer's.
  auto game = TwoWaysForAnn();
  EXPECT_EQ(AnnSavesThenTheComputerMoves(*game, "hot", ComputerStrength::kHard),
            TurnOutcome::kTurnPasses);
  EXPECT_EQ(typed, "sbaty");
  EXPECT_EQ(SaveListWords(*game, 2), "cat bin bat");
}

}  // namespace
}  // namespace lockup
