/*
 * Plays one turn from the typed move to its entry in the move log. PlayTurn notes who is in the
 * game and how many words are deleted, PlayMove carries the move out through the checks, claims
 * and deletions, and LogRuling compares the noted start with the state afterwards to work out the
 * effect, the players cut off and the winner. Logging relies on current_player still being the
 * mover, so the turn may pass on only after PlayTurn has returned.
 */
#include "game/turn_play.h"

#include "game/deletion.h"
#include "game/move_checks.h"
#include "game/move_entry.h"
#include "game/move_letters.h"
#include "game/move_log.h"
#include "game/settle_after_move.h"
#include "game/win_claim.h"

namespace lockup {

namespace {

// The move and how the game ruled it, before the move log's entry is made.
struct Ruling {
  TurnOutcome outcome = TurnOutcome::kTurnPasses;
  TurnMove move;              // the move the turn ended with
  bool word_refused = false;  // the word checks cost the turn
};

Ruling PlayMove(GameState& game) {
  TurnMove typed = EnterMove(game);
  for (;;) {
    if (typed.move == Move::kResign) {
      PlayerRecord& mover = game.players[game.current_player];
      // Both flags are set before settling, so that SettleAfterMove finds the mover already out of
      // the game. self_out also keeps LogRuling from listing him as cut off.
      mover.in_game = false;
      mover.self_out = true;
      return {SettleAfterMove(game, typed), typed};
    }
    if (typed.move == Move::kWin) return {CheckWinClaim(game, typed), typed};

    const CheckedMove checked = CheckTypedWord(game, typed);
    switch (checked.verdict) {
      case WordCheck::kTurnLost:
        return {TurnOutcome::kTurnPasses, typed, true};
      case WordCheck::kTurnKept:
        typed = EnterMoveAfterReprompt(game);
        // This goes round the for loop, not just out of the switch, so the new move is treated
        // from the start and may be of another kind, a resignation included.
        continue;
      case WordCheck::kAccepted:
        break;
    }
    if (checked.move.move == Move::kSave) {
      RecordSave(game, checked.move.word);
      return {TurnOutcome::kTurnPasses, checked.move};
    }
    if (checked.move.move == Move::kSaveToWin) {
      // The word stays saved whatever becomes of the claim.
      RecordSave(game, checked.move.word);
      return {CheckWinClaim(game, checked.move), checked.move};
    }
    // checked.move is passed on rather than typed, because the pool position that a deletion needs
    // is known only after the word checks.
    return {ApplyDeletion(game, checked.move), checked.move};
  }
}

// Who is in the game as the turn begins, and how many words are deleted.
struct TurnStart {
  bool in_game[kMaxPlayers + 1] = {};
  int32_t deleted_count = 0;
};

TurnStart NoteTurnStart(const GameState& game) {
  TurnStart start;
  for (int32_t p = 1; p <= game.player_count; ++p) start.in_game[p] = game.players[p].in_game;
  start.deleted_count = game.deleted_count;
  return start;
}

int32_t WinnerOf(const GameState& game, const TurnStart& start, TurnOutcome outcome) {
  switch (outcome) {
    case TurnOutcome::kWonByClaim:
      return game.current_player;
    case TurnOutcome::kWonBySurvival:
      return FirstPlayerInGame(game);
    case TurnOutcome::kDrawClaimFailed:
      // The mover's one rival at the claim wins.
      for (int32_t p = 1; p <= game.player_count; ++p) {
        // The list from the start of the turn is used because the claim itself may have cut the
        // rival off. If players 1 and 3 were in and 3 made the claim, 1 is returned.
        if (p != game.current_player && start.in_game[p]) return p;
      }
      return 0;
    default:
      return 0;
  }
}

MoveEffect EffectOf(const GameState& game, const TurnStart& start, const Ruling& ruling,
                    uint32_t cut_off) {
  const Move move = ruling.move.move;
  // Tested first, since a save that cost the turn would otherwise come out as kSaved, and such a
  // deletion as kRefused.
  if (ruling.word_refused) return MoveEffect::kTurnLost;
  switch (move) {
    case Move::kResign:
      return MoveEffect::kResigned;
    case Move::kWin:
    case Move::kSaveToWin:
      // The effect is read from the mover's side: a failed claim that leaves one rival alone may
      // end in kWonBySurvival, yet the mover's effect is kLost.
      return ruling.outcome == TurnOutcome::kWonByClaim ? MoveEffect::kWon : MoveEffect::kLost;
    case Move::kDeleteToDraw:
      return ruling.outcome == TurnOutcome::kDrawn ? MoveEffect::kDrew : MoveEffect::kLost;
    case Move::kDelete:
      // A refused deletion is undone entirely.
      if (game.deleted_count == start.deleted_count) return MoveEffect::kRefused;
      return cut_off != 0 ? MoveEffect::kCutOff : MoveEffect::kDeleted;
    default:
      return MoveEffect::kSaved;
  }
}

void LogRuling(GameState& game, const TurnStart& start, const Ruling& ruling) {
  MoveLogEntry entry;
  entry.turn = game.move_log.turns_begun;
  entry.player = game.current_player;
  entry.move = ruling.move.move;
  if (TakesWord(entry.move)) entry.word = WordOf(ruling.move.word.letters, game.word_length);
  for (int32_t p = 1; p <= game.player_count; ++p) {
    const PlayerRecord& record = game.players[p];
    // Bit p stands for player p, so cutting off players 1 and 3 gives 2 + 8 = 10; bit 0 is never
    // set.
    if (start.in_game[p] && !record.in_game && !record.self_out) entry.cut_off_players |= 1u << p;
  }
  entry.effect = EffectOf(game, start, ruling, entry.cut_off_players);
  entry.outcome = ruling.outcome;
  entry.winner = WinnerOf(game, start, ruling.outcome);
  AppendToMoveLog(game.move_log, entry);
}

}  // namespace

TurnOutcome PlayTurn(GameState& game) {
  game.computer_turn = ComputerTurn{};
  // Raised before the move is played, so that a hint or time-out logged before the next turn
  // begins carries the same number as this turn's ruling.
  ++game.move_log.turns_begun;
  ++game.players[game.current_player].turns_taken;
  const TurnStart start = NoteTurnStart(game);
  const Ruling ruling = PlayMove(game);
  LogRuling(game, start, ruling);
  return ruling.outcome;
}

void LogTimeOut(GameState& game) {
  MoveLogEntry entry;
  entry.turn = game.move_log.turns_begun;
  entry.player = game.current_player;
  entry.effect = MoveEffect::kTimedOut;
  AppendToMoveLog(game.move_log, entry);
}

void LogHint(GameState& game, Move move, const WordField& word) {
  MoveLogEntry entry;
  entry.turn = game.move_log.turns_begun;
  entry.player = game.current_player;
  entry.move = move;
  entry.word = word;
  entry.effect = MoveEffect::kHint;
  AppendToMoveLog(game.move_log, entry);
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
