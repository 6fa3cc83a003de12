#include "game/turn_play.h"

#include "game/deletion.h"
#include "game/move_checks.h"
#include "game/move_entry.h"
#include "game/move_letters.h"
#include "game/settle_after_move.h"
#include "game/win_claim.h"

namespace lockup {

TurnOutcome PlayTurn(GameState& game) {
  game.move_letter = ' ';
  game.computer_turn = ComputerTurn{};
  ++game.players[game.current_player].turns_taken;
  MoveChoice choice = EnterMove(game);
  for (;;) {
    if (choice == MoveChoice::kResign) {
      PlayerRecord& mover = game.players[game.current_player];
      mover.in_game = false;
      mover.self_out = true;
      return SettleAfterMove(game);
    }
    if (choice == MoveChoice::kWin) return CheckWinClaim(game);

    switch (CheckTypedWord(game)) {
      case WordCheck::kTurnLost:
        return TurnOutcome::kTurnPasses;
      case WordCheck::kTurnKept:
        choice = EnterMoveAfterReprompt(game);
        continue;
      case WordCheck::kAccepted:
        break;
    }
    const Move move = MoveOf(game.move_letter);
    if (move == Move::kSave) {
      RecordSave(game);
      return TurnOutcome::kTurnPasses;
    }
    if (move == Move::kSaveToWin) {
      // The word stays saved whatever becomes of the claim.
      RecordSave(game);
      return CheckWinClaim(game);
    }
    return ApplyDeletion(game);
  }
}

void AdvanceToNextPlayer(GameState& game) {
  // At most one round: with nobody in the game the player stays where he is.
  for (int32_t step = 0; step < game.player_count; ++step) {
    ++game.current_player;
    if (game.current_player >= game.player_count + 1) game.current_player = 1;
    if (game.players[game.current_player].in_game) return;
  }
}

}  // namespace lockup
