// A game nobody attends: dealt from its seed as the setup questions would
// have dealt it, and played to its decision through the game's own turns,
// counting the moves the game refused.
#include "game/unattended_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "computer/computer_workspace.h"
#include "game/game_driver.h"
#include "game/list_setup.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

constexpr char kChainList[] = "aaa\nbaa\nbba\nbbb\ncbb\nccb\nccc\ndcc\nddc\nddd\n";

// The start word and each target, in the order of play.
std::string Deal(const GameState& game) {
  std::string deal = testing::Letters(game.start_word, 3);
  for (int32_t p = 1; p <= game.player_count; ++p) {
    deal += " " + testing::Letters(game.players[p].target_word, 3);
  }
  return deal;
}

ComputerWorkspace& Workspace() {
  static auto work = std::make_unique<ComputerWorkspace>();
  return *work;
}

std::unique_ptr<GameState> Unattended(uint32_t seed, int32_t players) {
  ResetScriptedTerminal();
  auto game = std::make_unique<GameState>();
  game->word_length = 3;
  LoadWordList(*game);
  UnattendedSetup setup;
  setup.deal_seed = seed;
  setup.word_length = 3;
  setup.player_count = players;
  SetUpUnattendedGame(*game, setup, Workspace());
  return game;
}

class UnattendedGames : public ::testing::Test {
 protected:
  void SetUp() override { directory.WriteFile("words.3le", kChainList); }
  testing::ScratchDirectory directory;
};

TEST_F(UnattendedGames, AreDealtAsTheSetupQuestionsDealThem) {
  for (uint32_t seed : {1u, 2u, 77u, 4523117u}) {
    SCOPED_TRACE(seed);
    // Ann and Bob, no computer, three letters, no time limit; then the
    // first to move resigns, and no other game is played.
    ResetScriptedTerminal();
    ScriptKeys("xxc20Ann\nBob\n3nxryxnnnn");  // the last n: no other game
    auto asked = std::make_unique<GameState>();
    testing::RunUntilStop([&] { RunGame(*asked, GameOptions{true, seed}); });
    EXPECT_EQ(Deal(*Unattended(seed, 2)), Deal(*asked));
  }
}

// The moves to hand out to every seat, one an ask, the last repeated.
struct Script {
  std::vector<SuppliedMove> moves;
  size_t next = 0;
};

SuppliedMove FromScript(GameState&, int32_t, void* context) {
  Script& script = *static_cast<Script*>(context);
  const SuppliedMove move = script.moves[std::min(script.next, script.moves.size() - 1)];
  ++script.next;
  return move;
}

TEST_F(UnattendedGames, EndWithTheDecidingMoveOrAtTheTurnLimit) {
  struct Case {
    const char* name;
    std::vector<SuppliedMove> moves;
    TurnOutcome outcome;
    int32_t winner;  // by place in the order of play
    int32_t turns;
    int32_t mistakes;
  };
  const WordField nonsense = testing::Word("zzz");
  const Case cases[] = {
      {"the first resigns", {{Move::kResign, BlankWord()}}, TurnOutcome::kWonBySurvival, 2, 1, 0},
      {"a lost turn, then a resignation",
       {{Move::kSave, nonsense}, {Move::kResign, BlankWord()}},
       TurnOutcome::kWonBySurvival,
       1,
       2,
       1},
      {"a claim without a ladder",
       {{Move::kWin, BlankWord()}},
       TurnOutcome::kWonBySurvival,
       2,
       1,
       1},
      {"nothing but lost turns", {{Move::kDelete, nonsense}}, TurnOutcome::kTurnPasses, 0, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto game = Unattended(5, 2);
    Script script{c.moves};
    game->move_supply = MoveSupply{FromScript, &script};
    game->players[1].moves_supplied = game->players[2].moves_supplied = true;
    const UnattendedEnd end = PlayUnattendedGame(*game, 7);
    EXPECT_EQ(end.outcome, c.outcome);
    EXPECT_EQ(end.winner, c.winner);
    EXPECT_EQ(end.turns, c.turns);
    EXPECT_EQ(end.mistakes, c.mistakes);
    EXPECT_EQ(end.mistakes_by[1] + end.mistakes_by[2], c.mistakes);
    EXPECT_EQ(end.mistakes_by[1], (c.mistakes + 1) / 2);
  }
}

}  // namespace
}  // namespace lockup
