/*
 * Runs the questions and ladder displays that close a decided game. ReportEndOfGame picks the
 * route from the outcome: a win by claim or survival first offers ladders under the current
 * deletions, and every decided game ends with the offer of the ladders from the deal. The reports
 * are tied together by ladder_shown in each PlayerRecord, which keeps a ladder from being listed
 * twice and lets the last report point back to one already seen.
 */
#include "game/solution_reports.h"

#include <string_view>

#include "game/board_messages.h"
#include "game/key_waits.h"
#include "game/ladder_lines.h"
#include "game/player_ladders.h"
#include "game/settle_after_move.h"
#include "game/yes_no.h"

namespace lockup {

namespace {

constexpr float kNoticeSeconds = 3.0f;

bool Ask(GameState& game, std::initializer_list<std::string_view> question) {
  SetMessage(game, question);
  return AskYesNo(game);
}

// A ladder kept from when the player left the game may run through words
// deleted since.
bool OutOfDate(const GameState& game, const PlayerRecord& record) {
  for (int32_t k = 0; k < game.deleted_count; ++k) {
    if (LadderHoldsWord(record.ladder, record.ladder_length, game.word_length,
                        game.deleted_words[k].letters)) {
      return true;
    }
  }
  return false;
}

// The claimant's own shortest ladder is no shorter than the winning one.
bool WinningLadderOptimal(const GameState& game, int32_t claimant, int32_t player) {
  // A winning claim of length 7 against a ladder_length of 5 returns false, and the shorter ladder
  // is then displayed; 5 against 5 returns true. With claimant 0 no player matches, as players
  // count from 1.
  return player == claimant && game.players[player].ladder_length == game.claim_ladder_length;
}

}  // namespace

void ReportEndOfGame(GameState& game, TurnOutcome outcome) {
  switch (outcome) {
    case TurnOutcome::kWonByClaim:
      ReportAfterWinClaim(game);
      return;
    case TurnOutcome::kWonBySurvival:
      ReportAfterLastSurvivor(game, FirstPlayerInGame(game));
      return;
    case TurnOutcome::kDrawn:
    case TurnOutcome::kDrawClaimFailed:
    case TurnOutcome::kNobodyLeft:
      OfferGlobalSolutions(game);
      return;
    case TurnOutcome::kTurnPasses:
      return;
  }
}

void ReportAfterWinClaim(GameState& game) {
  ShowMessage(
      game, {"Solutions still exist for you & one or more other players ", "with these deletions."},
      BoardWait::kPause, kNoticeSeconds);
  if (Ask(game,
          {"Want to see optimal solutions", " given current deletions?", "  Y or N.", "   "})) {
    ListCurrentSolutions(game, game.current_player);
  }
  OfferGlobalSolutions(game);
}

void ReportAfterLastSurvivor(GameState& game, int32_t survivor) {
  if (Ask(game, {"Want to see your optimal solution", " given current deletions?", "  ",
                 "  Y or N.", "  "})) {
    PlayerRecord& record = game.players[survivor];
    ShowNamedLadderLine(game, survivor, record.ladder, record.ladder_length);
    // Marks the survivor so that ListCurrentSolutions passes over him and OfferGlobalSolutions can
    // refer back to this display.
    record.ladder_shown = true;
  }
  // Players out by their own move may still have ladders, unlike those cut off.
  int32_t self_out_count = 0;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (game.players[p].self_out) ++self_out_count;
  }
  if (self_out_count > 0) {
    ShowMessage(game, {"Solutions still exist for one or more other players."}, BoardWait::kPause,
                kNoticeSeconds);
    if (Ask(game, {"Want to see optimal solutions", " for others given current deletions?",
                   "  Y or N."})) {
      ListCurrentSolutions(game, 0);
    }
  }
  OfferGlobalSolutions(game);
}

void ListCurrentSolutions(GameState& game, int32_t claimant) {
  for (int32_t p = 1; p <= game.player_count; ++p) {
    PlayerRecord& record = game.players[p];
    // Cut off by a deletion: no ladder to show.
    if (!record.in_game && !record.self_out) continue;
    if (record.ladder_shown) continue;
    // Players still in were searched again after every deletion that touched them.
    if (record.self_out && OutOfDate(game, record)) {
      if (p == 1) ShowSearchWaitMessage(game);
      // The old ladder can't be shown, so a new one is searched for under the current deletions.
      // If none is found the player is skipped with ladder_shown still false, and
      // OfferGlobalSolutions will give his dealt ladder in full.
      if (SearchPlayerLadder(game, p).kind != LadderKind::kFound) continue;
    }
    if (WinningLadderOptimal(game, claimant, p)) {
      ShowWithKeyWait(
          game,
          {"For ", PlayerName(game, p), ":  ", "Winning solution optimal given current deletions."},
          "  (Strike any key...)");
    } else {
      ShowNamedLadderLine(game, p, record.ladder, record.ladder_length);
    }
    record.ladder_shown = true;
  }
}

void OfferGlobalSolutions(GameState& game) {
  if (!Ask(game, {"Want to see globally optimal solutions for all players?  Y or N."})) return;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    const PlayerRecord& record = game.players[p];
    // Deletions only take words away, so they cannot make a shortest ladder shorter than it was at
    // the deal; equal lengths therefore mean that the one already shown is still among the
    // shortest. Dealt 6 and now 6 gets the short note, while dealt 6 and now 8 gets the dealt
    // ladder, as does a player who was cut off or whose ladder was not shown.
    if ((record.in_game || record.self_out) && record.ladder_length == record.dealt_ladder_length &&
        record.ladder_shown) {
      SetMessage(game, {"For ", PlayerName(game, p), ":  ",
                        " Last shown solution is globally optimal.  (Strike any key...)"});
      WaitForKeyOnBoard(game);
    } else {
      ShowNamedLadderLine(game, p, record.dealt_ladder, record.dealt_ladder_length);
    }
  }
}

}  // namespace lockup
