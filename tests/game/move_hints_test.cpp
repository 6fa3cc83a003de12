// Hints: '?' at a person's move prompt in a game with a computer names the
// move the hard computer would make for him, with a reason, and the prompt
// comes back; in a game of people '?' is a wrong key as ever.
#include "game/move_hints.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "computer/computer_workspace.h"
#include "game/move_log.h"
#include "game/position_for_computer.h"
#include "game/turn_play.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::GameReadyForTurns;
using testing::LogHas;

std::string Advice(const ComputerMove& move, int32_t word_length) {
  const std::string word = "\"" + std::string(move.word.letters, word_length) + "\"";
  switch (move.kind) {
    case Move::kSave:
      return "save " + word + ": ";
    case Move::kDelete:
      return "delete " + word + ": ";
    case Move::kSaveToWin:
      return "save-to-win " + word + ": ";
    case Move::kDeleteToDraw:
      return "delete-to-draw " + word + ": ";
    case Move::kWin:
      return "claim the win: ";
    default:
      return "resign: ";
  }
}

class Hints : public ::testing::Test {
 protected:
  void Seat(GameState& game, std::initializer_list<int32_t> computers) {
    for (const int32_t p : computers) {
      game.players[p].is_computer = true;
      game.players[p].strength = ComputerStrength::kMedium;
    }
    game.computer_pace_seconds = 0.0f;
    game.computer_workspace = workspace.get();
  }

  // The hard computer's move for player 1, drawn from a copy of the game's
  // random source.
  ComputerMove HardChoice(GameState& game) {
    const RandomSource kept = game.random;
    const ComputerMove move =
        ChooseComputerMove(PositionForComputer(game), 1, ComputerStrength::kHard, *workspace);
    game.random = kept;
    return move;
  }

  static std::string FirstHint() {
    for (const std::string& message : MessageLog()) {
      if (message.rfind("Hint: ", 0) == 0) return message;
    }
    return "";
  }

  std::unique_ptr<ComputerWorkspace> workspace = std::make_unique<ComputerWorkspace>();
};

TEST_F(Hints, NameTheHardComputersMoveWithAReasonAndThePromptComesBack) {
  // Each game is made as its turn comes: making one resets the terminal.
  const std::vector<std::function<std::unique_ptr<GameState>()>> positions = {
      [] {
        return CatGame({{"Ann", "dog"}, {"Comp", "hat"}});
      },
      [] {
        return CatGame({{"Ann", "dog"}, {"Comp", "cog"}, {"Cid", "hat"}});
      },
      [] {
        return GameReadyForTurns(3,
                                 {"bat", "bet", "bit", "but", "cat", "cot", "cut", "dot", "hat",
                                  "hit", "hot", "pat", "pot", "put"},
                                 "cat", {{"Ann", "pot"}, {"Comp", "hit"}});
      },
  };
  for (const auto& make : positions) {
    std::unique_ptr<GameState> game = make();
    SCOPED_TRACE(testing::Letters(game->players[1].target_word, 3));
    Seat(*game, {2});
    const ComputerMove expected = HardChoice(*game);
    const RandomSource before = game->random;
    ScriptKeys("?x");   // the hint, and a key to go on
    ScriptKeys("ry");   // then Ann resigns
    ScriptKeys("xxx");  // whatever that brings
    PlayTurn(*game);
    const std::string hint = FirstHint();
    const std::string advice = "Hint: " + Advice(expected, 3);
    EXPECT_EQ(hint.substr(0, advice.size()), advice) << hint;
    EXPECT_GT(hint.size(), advice.size() + 21) << "no reason after the move: " << hint;
    EXPECT_NE(hint.find(".  (Strike any key...)"), std::string::npos) << hint;
    // Then the prompt again, and the resignation goes through it.
    const auto& log = MessageLog();
    for (size_t k = 0; k + 1 < log.size(); ++k) {
      if (log[k] == hint) {
        EXPECT_EQ(log[k + 1].rfind("Ann", 0), 0u) << log[k + 1];
        EXPECT_NE(log[k + 1].find("Save, Delete, Win, sAve-to-win"), std::string::npos)
            << log[k + 1];
      }
    }
    EXPECT_TRUE(LogHas("Ann, you've elected to resign.  Please confirm: Y or N."));
    EXPECT_TRUE(game->random.generator == before.generator) << "the hint drew from the game";
    // The hint is in the move log.
    bool logged = false;
    for (int32_t k = 0; k < game->move_log.count; ++k) {
      const MoveLogEntry& entry = game->move_log.entries[k];
      if (entry.effect != MoveEffect::kHint) continue;
      logged = entry.player == 1 && entry.move == expected.kind &&
               testing::Letters(entry.word, 3) == testing::Letters(expected.word, 3);
    }
    EXPECT_TRUE(logged);
  }
}

TEST_F(Hints, SayWhyInAFewWords) {
  struct Case {
    std::function<std::unique_ptr<GameState>()> make;
    std::string hint;
  };
  const Case cases[] = {
      // Comp's target is saved already, and with it Ann's ladder is whole.
      {[] {
         return CatGame({{"Ann", "cog"}, {"Comp", "dog"}, {"Cid", "cot"}});
       },
       "Hint: claim the win: your saved words already make a ladder."},
      // Comp would save-to-win cab; without it he has no ladder.
      {[] {
         return GameReadyForTurns(3, {"cab", "cat", "cog", "cot", "dog", "hab"}, "cat",
                                  {{"Ann", "dog"}, {"Comp", "hab"}});
       },
       "Hint: delete \"cab\": it cuts Comp off."},
      // Two saves to go, and nobody to stop.
      {[] {
         return CatGame({{"Ann", "dog"}, {"Comp", "hat"}});
       },
       "Hint: save \"cot\": you then need one more save."},
  };
  for (const Case& c : cases) {
    std::unique_ptr<GameState> game = c.make();
    Seat(*game, {2});
    const ComputerMove expected = HardChoice(*game);
    ComputerMove advised;
    EXPECT_EQ(HintText(*game, advised), c.hint);
    EXPECT_EQ(advised.kind, expected.kind);
  }
}

TEST_F(Hints, TheClockRunsOnWhileAHintIsRead) {
  auto game = CatGame({{"Ann", "dog"}, {"Comp", "hat"}});
  Seat(*game, {2});
  game->time_limit_on = true;
  game->turn_seconds = 10.0f;
  ScriptKeysAt(1.0, "?");    // a hint after one second
  ScriptKeysAt(6.0, "x");    // read for five
  ScriptKeysAt(12.0, "ry");  // past the ten seconds of the turn, not of a fresh prompt
  ScriptKeys("xxx");
  PlayTurn(*game);
  EXPECT_TRUE(LogHas("Time's up, Ann! Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign."));
}

TEST(HintsAmongPeople, AQuestionMarkIsAWrongKey) {
  auto game = CatGame({{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "cab"}});
  ScriptKeys("?");
  ScriptKeys("ry");
  PlayTurn(*game);
  EXPECT_TRUE(LogHas("Sorry, Ann, but error on response. Do S, D, W, A, or R."));
  for (const std::string& message : MessageLog()) {
    EXPECT_EQ(message.rfind("Hint", 0), std::string::npos) << message;
  }
  EXPECT_EQ(UnreadKeyCount(), 0);
}

}  // namespace
}  // namespace lockup
