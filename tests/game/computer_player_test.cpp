// The computer players' choices in small positions worked out by hand, and
// whole games in which no move a computer chooses is ever refused.
//
// The three-letter list: from cat, cot is the only way to dog (then cog or
// dot); him is reached through hat or cam (then hit or ham), so it takes two
// deletions to cut.
#include "game/computer_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_driver.h"
#include "game/list_setup.h"
#include "game/move_checks.h"
#include "game/move_letters.h"
#include "game/puzzle_picking.h"
#include "screen/terminal_scripted.h"
#include "solver/search_tables.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"
#include "words/word_list_file.h"

namespace lockup::testing {
namespace {

constexpr ComputerStrength kStrengths[] = {ComputerStrength::kEasy, ComputerStrength::kMedium,
                                           ComputerStrength::kHard, ComputerStrength::kRandom};

ComputerWorkspace& Workspace() {
  static auto work = std::make_unique<ComputerWorkspace>();
  return *work;
}

std::unique_ptr<GameState> ThreeLetterGame(const std::vector<PlayerSetup>& players) {
  return GameReadyForTurns(
      3, {"cab", "cam", "cat", "cog", "cot", "dog", "dot", "ham", "hat", "him", "hit", "zap"},
      "cat", players);
}

// Player p saves the word, as the game records a Save.
void Save(GameState& game, int32_t p, const char* word) {
  game.current_player = p;
  RecordSave(game, Word(word));
}

std::string Shown(const GameState& game, const ComputerMove& move) {
  std::string text(1, move.move_letter);
  if (TakesWord(MoveOf(move.move_letter))) text += " " + Letters(move.word, game.word_length);
  return text;
}

TEST(ComputerPlayerTest, ClaimsAWinItHasWhateverItsStrength) {
  for (ComputerStrength strength : kStrengths) {
    auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
    Save(*game, 2, "cot");
    Save(*game, 2, "cog");
    const ComputerMove move = ChooseComputerMove(*game, 1, strength, Workspace());
    EXPECT_EQ(Shown(*game, move), "w") << StrengthWord(strength);
  }
}

TEST(ComputerPlayerTest, SavesToWinWhenOneSaveWins) {
  for (ComputerStrength strength :
       {ComputerStrength::kEasy, ComputerStrength::kMedium, ComputerStrength::kHard}) {
    auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
    Save(*game, 2, "cot");
    const std::string move = Shown(*game, ChooseComputerMove(*game, 1, strength, Workspace()));
    EXPECT_TRUE(move == "a cog" || move == "a dot") << StrengthWord(strength) << ": " << move;
  }
}

TEST(ComputerPlayerTest, NeverClaimsAWinItHasNotGot) {
  for (ComputerStrength strength : kStrengths) {
    for (int32_t seed = 1; seed <= 20; ++seed) {
      auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
      SeedRandom(game->random, seed);
      const ComputerMove move = ChooseComputerMove(*game, 1, strength, Workspace());
      EXPECT_FALSE(IsWinClaim(MoveOf(move.move_letter)))
          << StrengthWord(strength) << " " << Shown(*game, move);
    }
  }
}

TEST(ComputerPlayerTest, CutsOffARivalWhoseLadderHangsOnOneWord) {
  // Bob's every ladder to dog runs through cot; deleting it leaves Ann alone.
  for (ComputerStrength strength : {ComputerStrength::kMedium, ComputerStrength::kHard}) {
    auto game = ThreeLetterGame({{"Ann", "him"}, {"Bob", "dog"}});
    const ComputerMove move = ChooseComputerMove(*game, 1, strength, Workspace());
    EXPECT_EQ(Shown(*game, move), "d cot") << StrengthWord(strength);
  }
}

TEST(ComputerPlayerTest, HardProtectsItsOnlyBottleneckBeforeARivalCutsIt) {
  // Four letters: every ladder from aaaa to bbbb runs through baaa, then on
  // over bbaa-bbba or baab-babb; Bob's two ladders to accc share nothing
  // with them, so he cannot be cut at once, and he needs two saves.
  auto game = GameReadyForTurns(4,
                                {"aaaa", "aaac", "aaca", "aacc", "acca", "accc", "baaa", "baab",
                                 "babb", "bbaa", "bbba", "bbbb"},
                                "aaaa", {{"Ann", "bbbb"}, {"Bob", "accc"}});
  const ComputerMove move = ChooseComputerMove(*game, 1, ComputerStrength::kHard, Workspace());
  EXPECT_EQ(Shown(*game, move), "s baaa");
}

TEST(ComputerPlayerTest, StopsARivalWhoWouldWinByOneSave) {
  // With hit saved, Bob claims him as soon as hat is saved too; hat is his
  // only such word, and Ann cannot win first.
  for (ComputerStrength strength : {ComputerStrength::kMedium, ComputerStrength::kHard}) {
    auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
    Save(*game, 2, "hit");
    const ComputerMove move = ChooseComputerMove(*game, 1, strength, Workspace());
    EXPECT_EQ(Shown(*game, move), "d hat") << StrengthWord(strength);
  }
}

// Whole games on the shipped lists, computers in every seat: the game must
// never refuse a computer's move or take its turn for a bad word, never see
// it claim a win it has not got, and every game must end.
class ComputerGames {
 public:
  ComputerGames(int32_t word_length, int32_t players, ComputerStrength first, int32_t index)
      : word_length_(word_length), players_(players), first_(first), index_(index) {}

  void Play() {
    game_ = std::make_unique<GameState>();
    ResetScriptedTerminal();
    SetScriptedClock(9, index_ % 60, (11 * index_) % 60, (37 * index_) % 100);
    const std::string file =
        std::string(LOCKUP_SOURCE_DIR) + "/data/words." + std::to_string(word_length_) + "le";
    ASSERT_EQ(ReadWordListFile(file, word_length_, game_->word_list, kWordListCapacity,
                               game_->word_count, nullptr)
                  .problem,
              WordListProblem::kNone);
    game_->word_length = word_length_;
    game_->player_count = players_;
    CreateSearchTables(game_->search_tables, word_length_);
    SetPlayerFlags(*game_);
    PickPuzzles(*game_);
    SetUpLists(*game_);
    SetReadHook([this](ScriptedRead) { Answer(); });
    try {
      PlayTurns(*game_);
      ended_ = true;
    } catch (const ScriptExhausted&) {
    }
    SetReadHook(nullptr);
    EXPECT_TRUE(ended_) << "game " << index_ << " did not end";
    EXPECT_TRUE(problems_.empty()) << "game " << index_ << ": " << problems_;
  }

 private:
  void Answer() {
    if (UnreadKeyCount() > 0) return;
    const std::string message = ScreenRow(24);
    for (const char* refusal : {"you lose your turn", "Not an acceptable choice", "no solution yet",
                                "failed to cut off", "list is full", "No room for more"}) {
      if (message.find(refusal) != std::string::npos) problems_ += message + "; ";
    }
    const bool asks = message.find("Save, Delete, Win") != std::string::npos ||
                      message.find("try again: S, D") != std::string::npos ||
                      message.find("Do S, D, W") != std::string::npos;
    if (!asks) return ScriptKeys(message.find("Y or N") != std::string::npos ? "n" : " ");
    if (++moves_ > 1000) return ScriptKeys("ry");  // a loop: counted as not ending
    const int32_t p = game_->current_player;
    const auto strength = kStrengths[(static_cast<int32_t>(first_) + p) % 4];
    const ComputerMove move = ChooseComputerMove(*game_, p, strength, Workspace());
    std::string keys(1, move.move_letter);
    if (TakesWord(MoveOf(move.move_letter))) {
      keys.append(move.word.letters, static_cast<size_t>(word_length_));
    }
    ScriptKeys(keys + "y");
  }

  int32_t word_length_, players_;
  ComputerStrength first_;
  int32_t index_;
  std::unique_ptr<GameState> game_;
  int32_t moves_ = 0;
  bool ended_ = false;
  std::string problems_;
};

TEST(ComputerPlayerTest, NoMoveChosenInWholeGamesIsEverRefused) {
  int32_t index = 0;
  for (int32_t word_length : {3, 4}) {
    for (int32_t players : {2, 3, 4}) {
      for (ComputerStrength first : kStrengths) {
        ComputerGames(word_length, players, first, ++index).Play();
      }
    }
  }
}

}  // namespace
}  // namespace lockup::testing
