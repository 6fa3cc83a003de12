#include "game/deletion.h"

#include "game/player_ladders.h"
#include "game/settle_after_move.h"
#include "words/word_arrays.h"

namespace lockup {

TurnOutcome ApplyDeletion(GameState& game, const TurnMove& deletion) {
  // The move checks made sure of the room; nothing is written past the list.
  if (game.deleted_count >= kDeletedWordsCapacity) return TurnOutcome::kTurnPasses;

  for (int32_t p = 1; p <= game.player_count; ++p) {
    PlayerRecord& record = game.players[p];
    if (!record.in_game) continue;
    record.on_ladder_hit = LadderHoldsWord(record.ladder, record.ladder_length, game.word_length,
                                           deletion.word.letters);
  }

  // Appended only; the settlement sorts the list once the deletion stands.
  game.deleted_words[game.deleted_count++] = WordOf(deletion.word.letters, game.word_length);
  RemoveWord(game.word_list, game.word_count, deletion.pool_position);

  for (int32_t p = 1; p <= game.player_count; ++p) {
    PlayerRecord& record = game.players[p];
    record.backup_ladder = record.ladder;
    record.backup_ladder_length = record.ladder_length;
    // Once per deletion, searches or none.
    if (p == 1) ShowSearchWaitMessage(game);
    // Taking a word away cannot shorten a ladder: an untouched one stays optimal.
    if (record.in_game && record.on_ladder_hit) {
      if (SearchPlayerLadder(game, p).kind != LadderKind::kFound) {
        record.in_game = false;
        record.cut_off_untold = true;
      }
    }
  }
  return SettleAfterMove(game, deletion);
}

}  // namespace lockup
