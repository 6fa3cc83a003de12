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

#include "game/move_checks.h"
#include "game/move_letters.h"
#include "game/unattended_game.h"
#include "screen/terminal_scripted.h"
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
  game.move_letter = 's';
  game.typed_word = Word(word);
  RecordSave(game);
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
      EXPECT_FALSE(IsWinClaim(move.move_letter))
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
void PlayComputerGame(int32_t word_length, int32_t players, int32_t first, int32_t index) {
  SCOPED_TRACE("game " + std::to_string(index));
  ResetScriptedTerminal();
  auto game = std::make_unique<GameState>();
  const std::string file =
      std::string(LOCKUP_SOURCE_DIR) + "/data/words." + std::to_string(word_length) + "le";
  ASSERT_EQ(ReadWordListFile(file, word_length, game->word_list, kWordListCapacity,
                             game->word_count, nullptr)
                .problem,
            WordListProblem::kNone);
  UnattendedSetup setup;
  setup.deal_seed = static_cast<uint32_t>(9 * 360000 + 4099 * index);
  setup.word_length = word_length;
  setup.player_count = players;
  for (int32_t p = 1; p <= players; ++p) setup.strengths[p] = kStrengths[(first + p) % 4];
  SetUpUnattendedGame(*game, setup, Workspace());
  const UnattendedEnd end = PlayUnattendedGame(*game, 1000);
  EXPECT_TRUE(GameDecided(end.outcome)) << "did not end in " << end.turns << " turns";
  EXPECT_EQ(end.mistakes, 0);
  EXPECT_GT(end.turns, 0);
}

TEST(ComputerPlayerTest, NoMoveChosenInWholeGamesIsEverRefused) {
  int32_t index = 0;
  for (int32_t word_length : {3, 4}) {
    for (int32_t players : {2, 3, 4}) {
      for (int32_t first = 0; first < 4; ++first) {
        PlayComputerGame(word_length, players, first, ++index);
      }
    }
  }
}

}  // namespace
}  // namespace lockup::testing
