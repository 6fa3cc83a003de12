#include "game/win_claim.h"

#include "game/board_messages.h"
#include "game/key_waits.h"
#include "game/ladder_lines.h"
#include "game/player_ladders.h"
#include "game/settle_after_move.h"
#include "screen/terminal.h"

namespace lockup {

TurnOutcome CheckWinClaim(GameState& game, const TurnMove& claim) {
  const int32_t claimant = game.current_player;
  PlayerRecord& record = game.players[claimant];
  const LadderAnswer answer =
      SearchFromStartWord(game, claimant, ViewOf(game.saved_words), game.saved_count,
                          game.claim_ladder_length, game.claim_ladder);

  const std::string_view name = PlayerName(game, claimant);
  if (answer.kind != LadderKind::kFound) {
    SetMessage(game,
               {name, ", sorry; no solution yet; you are out.", "  (Strike any key...)", "  "});
    WaitForKeyOnBoard(game);
    record.in_game = false;
    record.self_out = true;
    // No ladder has no words: the reports never take this claim for a winning one.
    game.claim_ladder_length = 0;
    return SettleAfterMove(game, claim);
  }

  RingWinBells();
  ShowWithKeyWait(game, {name, ", you win!  An optimal solution from the save list is:"},
                  "  (Strike any key...)");
  ShowLadderLine(game, game.claim_ladder, game.claim_ladder_length);
  return TurnOutcome::kWonByClaim;
}

}  // namespace lockup
