#include "game/turn_play.h"

#include "game/deletion.h"
#include "game/move_checks.h"
#include "game/move_entry.h"
#include "game/move_letters.h"
#include "game/settle_after_move.h"
#include "game/win_claim.h"

namespace lockup {

TurnOutcome PlayTurn(GameState& game) {
  game.computer_turn = ComputerTurn{};
  TurnMove typed = EnterMove(game);
  for (;;) {
    if (typed.move == Move::kResign) {
      PlayerRecord& mover = game.players[game.current_player];
      mover.in_game = false;
      mover.self_out = true;
      return SettleAfterMove(game, typed);
    }
    if (typed.move == Move::kWin) return CheckWinClaim(game, typed);

    const CheckedMove checked = CheckTypedWord(game, typed);
    switch (checked.verdict) {
      case WordCheck::kTurnLost:
        return TurnOutcome::kTurnPasses;
      case WordCheck::kTurnKept:
        typed = EnterMoveAfterReprompt(game);
        continue;
      case WordCheck::kAccepted:
        break;
    }
    if (checked.move.move == Move::kSave) {
      RecordSave(game, checked.move.word);
      return TurnOutcome::kTurnPasses;
    }
    if (checked.move.move == Move::kSaveToWin) {
      // The word stays saved whatever becomes of the claim.
      RecordSave(game, checked.move.word);
      return CheckWinClaim(game, checked.move);
    }
    return ApplyDeletion(game, checked.move);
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
