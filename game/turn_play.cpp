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
  bool word_refused = false;  // the word checks cost the turn
};

Ruling PlayMove(GameState& game) {
  MoveChoice choice = EnterMove(game);
  for (;;) {
    if (choice == MoveChoice::kResign) {
      PlayerRecord& mover = game.players[game.current_player];
      mover.in_game = false;
      mover.self_out = true;
      return {SettleAfterMove(game)};
    }
    if (choice == MoveChoice::kWin) return {CheckWinClaim(game)};

    switch (CheckTypedWord(game)) {
      case WordCheck::kTurnLost:
        return {TurnOutcome::kTurnPasses, true};
      case WordCheck::kTurnKept:
        choice = EnterMoveAfterReprompt(game);
        continue;
      case WordCheck::kAccepted:
        break;
    }
    const Move move = MoveOf(game.move_letter);
    if (move == Move::kSave) {
      RecordSave(game);
      return {};
    }
    if (move == Move::kSaveToWin) {
      // The word stays saved whatever becomes of the claim.
      RecordSave(game);
      return {CheckWinClaim(game)};
    }
    return {ApplyDeletion(game)};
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

int32_t WinnerOf(const GameState& game, TurnOutcome outcome) {
  switch (outcome) {
    case TurnOutcome::kWonByClaim:
      return game.current_player;
    case TurnOutcome::kWonBySurvival:
      return FirstPlayerInGame(game);
    case TurnOutcome::kDrawClaimFailed:
      return game.opponent;
    default:
      return 0;
  }
}

MoveEffect EffectOf(const GameState& game, const TurnStart& start, const Ruling& ruling,
                    uint32_t cut_off) {
  const Move move = MoveOf(game.move_letter);
  if (ruling.word_refused) return MoveEffect::kTurnLost;
  switch (move) {
    case Move::kResign:
      return MoveEffect::kResigned;
    case Move::kWin:
    case Move::kSaveToWin:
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
  entry.move = MoveOf(game.move_letter);
  if (TakesWord(entry.move)) entry.word = WordOf(game.typed_word.letters, game.word_length);
  for (int32_t p = 1; p <= game.player_count; ++p) {
    const PlayerRecord& record = game.players[p];
    if (start.in_game[p] && !record.in_game && !record.self_out) entry.cut_off_players |= 1u << p;
  }
  entry.effect = EffectOf(game, start, ruling, entry.cut_off_players);
  entry.outcome = ruling.outcome;
  entry.winner = WinnerOf(game, ruling.outcome);
  AppendToMoveLog(game.move_log, entry);
}

}  // namespace

TurnOutcome PlayTurn(GameState& game) {
  game.move_letter = ' ';
  game.computer_turn = ComputerTurn{};
  ++game.move_log.turns_begun;
  ++game.players[game.current_player].turns_taken;
  const TurnStart start = NoteTurnStart(game);
  const Ruling ruling = PlayMove(game);
  LogRuling(game, start, ruling);
  return ruling.outcome;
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
