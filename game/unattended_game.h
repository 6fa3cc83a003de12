// A game nobody attends: every seat a computer, set up from its deal seed
// without the setup questions, and played through the game's own turns with
// no pauses until a move decides it. The arena, the benchmark and the tests
// play computers against each other this way; the game answers its own
// "(Strike any key...)" waits, as in a game of computers alone.
#pragma once

#include <cstdint>

#include "computer/computer_player.h"
#include "game/game_state.h"
#include "game/move_letters.h"
#include "game/turn_outcome.h"

namespace lockup {

struct UnattendedSetup {
  uint32_t deal_seed = 0;
  int32_t word_length = 4;
  int32_t player_count = 2;
  // The strength of each player, by place in the order of play: [1] moves first.
  ComputerStrength strengths[kMaxPlayers + 1] = {};
};

// Sets the game up as RunGame does once the setup questions are answered:
// the generator seeded with the deal seed, the order of play drawn, the
// puzzles dealt and the lists begun; the same seed deals the same game.
// game.word_list must already hold the list of that word length. The seats
// are taken by SeatStrengths (computer_seats.h) and think in `work`. A seat
// may then be given moves_supplied (supplied_moves.h).
void SetUpUnattendedGame(GameState& game, const UnattendedSetup& setup, ComputerWorkspace& work);

struct UnattendedEnd {
  TurnOutcome outcome = TurnOutcome::kTurnPasses;  // kTurnPasses: stopped at the turn limit
  int32_t winner = 0;                              // the player who won; 0 for nobody
  Move deciding_move = Move::kNone;                // the move of the deciding turn
  int32_t turns = 0;
  // Turns that lost the turn to a refusal, moves sent back with the turn
  // kept, and win claims that failed: a computer should make none. In all,
  // and by player.
  int32_t mistakes = 0;
  int32_t mistakes_by[kMaxPlayers + 1] = {};
};

// Called before every turn, game.current_player about to move, and after
// it, the game as the turn left it.
struct TurnWatch {
  void (*before_turn)(GameState& game, void* context) = nullptr;
  void (*after_turn)(const GameState& game, int32_t mover, void* context) = nullptr;
  void* context = nullptr;
};

// The turns from the first player until one decides the game, or until
// `turn_limit` turns have gone by.
UnattendedEnd PlayUnattendedGame(GameState& game, int32_t turn_limit, TurnWatch watch = {});

}  // namespace lockup
