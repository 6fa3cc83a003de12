#include "game/move_log.h"

#include "game/game_state.h"

namespace lockup {

void AppendToMoveLog(MoveLog& log, const MoveLogEntry& entry) {
  if (log.count >= kMoveLogCapacity) {
    log.full = true;
    return;
  }
  log.entries[log.count++] = entry;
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

}  // namespace lockup
