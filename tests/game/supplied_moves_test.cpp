// A seat whose moves are supplied by the program running the game: each move
// is typed through the turn code as a person's keys would be, so a refused
// move is ruled as a person's, and the supplier is asked again whenever the
// turn is kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "computer/computer_workspace.h"
#include "game/turn_play.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::DeleteListWords;
using testing::SaveListWords;
using testing::Word;

// The moves to hand out, one an ask, and what each ask saw.
struct Script {
  std::vector<SuppliedMove> moves;
  std::vector<int32_t> seats_asked;
  std::vector<int32_t> moves_chosen_seen;
};

SuppliedMove FromScript(GameState& game, int32_t seat, void* context) {
  Script& script = *static_cast<Script*>(context);
  script.seats_asked.push_back(seat);
  script.moves_chosen_seen.push_back(game.computer_turn.moves_chosen);
  const size_t next = script.seats_asked.size() - 1;
  return next < script.moves.size() ? script.moves[next] : SuppliedMove{};
}

void SupplySeat(GameState& game, int32_t seat, Script& script) {
  game.players[seat].is_computer = true;
  game.players[seat].moves_supplied = true;
  game.computer_pace_seconds = 0.0f;
  game.move_supply = MoveSupply{FromScript, &script};
}

// Any "(Strike any key...)" after the move gets a key; none is struck while
// a seat types its move.
void AcknowledgeWaits(const GameState& game) {
  SetReadHook([&game](ScriptedRead) {
    if (!game.computer_turn.typing && UnreadKeyCount() == 0) ScriptKeys("x");
  });
}

struct Case {
  const char* name;
  Move move;
  const char* word;
  const char* keys;  // what a person types for the same move
};

// Hal (seat 1, supplied) to dog against Ann to hat, in the cat game.
const Case kCases[] = {
    {"a save", Move::kSave, "cot", "scoty"},
    {"a deletion", Move::kDelete, "cab", "dcaby"},
    {"a word already saved", Move::kSave, "cat", "scaty"},
    {"not a word", Move::kDelete, "cut", "dcuty"},
    {"a claim without a ladder", Move::kWin, "", "wy"},
    {"a resignation", Move::kResign, "", "ry"},
};

TEST(SuppliedMoves, AreTypedAndRuledAsAPersonsKeys) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto supplied_game = CatGame({{"Hal", "dog"}, {"Ann", "hat"}});
    Script script;
    script.moves.push_back(SuppliedMove{c.move, Word(c.word)});
    SupplySeat(*supplied_game, 1, script);
    AcknowledgeWaits(*supplied_game);
    const TurnOutcome supplied_outcome = PlayTurn(*supplied_game);
    SetReadHook(nullptr);
    const std::vector<std::string> supplied_messages = MessageLog();
    EXPECT_EQ(script.seats_asked, std::vector<int32_t>{1});

    auto person_game = CatGame({{"Hal", "dog"}, {"Ann", "hat"}});
    ScriptKeys(c.keys);
    AcknowledgeWaits(*person_game);
    const TurnOutcome person_outcome = PlayTurn(*person_game);
    SetReadHook(nullptr);
    EXPECT_EQ(supplied_outcome, person_outcome);
    EXPECT_EQ(supplied_messages, MessageLog());
    for (int32_t p = 1; p <= 2; ++p) {
      EXPECT_EQ(SaveListWords(*supplied_game, p), SaveListWords(*person_game, p));
      EXPECT_EQ(DeleteListWords(*supplied_game, p), DeleteListWords(*person_game, p));
      EXPECT_EQ(supplied_game->players[p].in_game, person_game->players[p].in_game);
    }
  }
}

TEST(SuppliedMoves, AreAskedAgainWhenTheTurnIsKept) {
  // A word of two letters and a key that names no move both keep the turn;
  // each time the supplier is asked again, and its third move stands.
  auto game = CatGame({{"Hal", "dog"}, {"Ann", "hat"}});
  Script script;
  script.moves = {SuppliedMove{Move::kSave, Word("co")}, SuppliedMove{Move::kNone, BlankWord()},
                  SuppliedMove{Move::kSave, Word("cot")}};
  SupplySeat(*game, 1, script);
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  EXPECT_EQ(script.seats_asked, (std::vector<int32_t>{1, 1, 1}));
  EXPECT_EQ(script.moves_chosen_seen, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(SaveListWords(*game, 1), "cat dog cot");
  EXPECT_TRUE(
      testing::LogShowsInOrder({"Wrong number of letters; try again: S, D, W, A, E, or R.",
                                "Sorry, Hal, but error on response. Do S, D, W, A, E, or R.",
                                "Hal, you saved the word \"cot\".  Please confirm:  Y or N."}));
}

TEST(SuppliedMoves, LeaveTheOtherComputerSeatsToTheirStrength) {
  // Ann is a computer of her own: her move is chosen, not asked. Her target
  // is one move from the start, so she claims at once.
  auto game = CatGame({{"Hal", "dog"}, {"Ann", "hat"}});
  Script script;
  script.moves = {SuppliedMove{Move::kSave, Word("cot")}};
  SupplySeat(*game, 1, script);
  auto workspace = std::make_unique<ComputerWorkspace>();
  game->players[2].is_computer = true;
  game->players[2].strength = ComputerStrength::kEasy;
  game->computer_workspace = workspace.get();
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kTurnPasses);
  AdvanceToNextPlayer(*game);
  ASSERT_EQ(game->current_player, 2);
  EXPECT_EQ(PlayTurn(*game), TurnOutcome::kWonByClaim);
  EXPECT_EQ(script.seats_asked, std::vector<int32_t>{1});
}

}  // namespace
}  // namespace lockup
