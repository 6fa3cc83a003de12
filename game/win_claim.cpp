#include "game/win_claim.h"

#include <string>
#include <string_view>

#include "game/board_messages.h"
#include "game/key_waits.h"
#include "game/ladder_lines.h"
#include "game/player_ladders.h"
#include "game/settle_after_move.h"
#include "screen/terminal.h"

namespace lockup {

namespace {

std::string Counted(int32_t count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// Ours: a one-player game is a puzzle; its win says how it went against the
// fewest saves the shortest ladder of the deal needed (its start word and
// target are saved from the start).
void ShowPuzzleSummary(GameState& game) {
  const PlayerRecord& record = game.players[game.current_player];
  const int32_t saves_needed = LadderWordCount(record.dealt_ladder_length, game.word_length) - 2;
  const std::string moves = Counted(record.turns_taken, "move");
  const std::string saves = Counted(saves_needed, "save");
  ShowWithKeyWait(game, {"Solved in ", moves, "; the shortest ladder needed ", saves, "."},
                  "  (Strike any key...)");
}

}  // namespace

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
  if (game.player_count == 1) ShowPuzzleSummary(game);
  return TurnOutcome::kWonByClaim;
}

}  // namespace lockup
