#include "game/unattended_game.h"

#include "game/computer_seats.h"
#include "game/list_setup.h"
#include "game/puzzle_picking.h"
#include "game/settle_after_move.h"
#include "game/setup_dialog.h"
#include "game/turn_play.h"
#include "words/random_numbers.h"

namespace lockup {

namespace {

// The last player in the game other than the mover: the one a failed draw
// claim leaves the winner.
int32_t Opponent(const GameState& game) {
  int32_t opponent = 0;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (game.players[p].in_game && p != game.current_player) opponent = p;
  }
  return opponent;
}

int32_t WinnerOf(const GameState& game, TurnOutcome outcome, int32_t opponent) {
  switch (outcome) {
    case TurnOutcome::kWonByClaim:
      return game.current_player;
    case TurnOutcome::kWonBySurvival:
      return FirstPlayerInGame(game);
    case TurnOutcome::kDrawClaimFailed:
      return opponent;
    default:
      return 0;
  }
}

}  // namespace

void SetUpUnattendedGame(GameState& game, const UnattendedSetup& setup, ComputerWorkspace& work) {
  game.deal_seed = setup.deal_seed;
  SeedRandom(game.random, game.deal_seed);
  game.player_count = setup.player_count;
  // The order is drawn as the setup draws it, then the strengths are given
  // by place in it.
  DrawOrderOfPlay(game);
  SeatStrengths(game, setup.strengths);
  game.word_length = setup.word_length;
  game.time_limit_on = false;
  SetPlayerFlags(game);
  PickPuzzles(game);
  SetUpLists(game);
  game.computer_pace_seconds = 0.0f;
  game.computer_workspace = &work;
}

UnattendedEnd PlayUnattendedGame(GameState& game, int32_t turn_limit, TurnWatch watch) {
  UnattendedEnd end;
  // The turns as PlayTurns plays them, watched one by one.
  game.players_left = game.player_count;
  game.current_player = 0;
  while (end.turns < turn_limit) {
    AdvanceToNextPlayer(game);
    if (watch.before_turn != nullptr) watch.before_turn(game, watch.context);
    const int32_t mover = game.current_player;
    const int32_t opponent = Opponent(game);
    const int32_t saved = game.saved_count, deleted = game.deleted_count;
    const int32_t left = game.players_left;
    const TurnOutcome outcome = PlayTurn(game);
    ++end.turns;
    // Every seat is a computer: the keys it typed last say its move.
    const Move move = MoveOf(game.computer_turn.keys[0]);
    const bool turn_lost = outcome == TurnOutcome::kTurnPasses && saved == game.saved_count &&
                           deleted == game.deleted_count && left == game.players_left;
    const bool claim_failed =
        (move == Move::kWin || move == Move::kSaveToWin) && !game.players[mover].in_game;
    if (turn_lost || claim_failed || game.computer_turn.moves_chosen > 1) {
      ++end.mistakes;
      ++end.mistakes_by[mover];
    }
    if (watch.after_turn != nullptr) watch.after_turn(game, mover, watch.context);
    if (GameDecided(outcome)) {
      end.outcome = outcome;
      end.deciding_move = move;
      end.winner = WinnerOf(game, outcome, opponent);
      return end;
    }
  }
  return end;
}

}  // namespace lockup
