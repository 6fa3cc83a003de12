/*
 * Tests room by asking whether one more entry would fit, not whether the lists fit now. The
 * player's own limits come first, then the game-wide tables that all players fill.
 */
#include "game/list_room.h"

#include "screen/board_view.h"

namespace lockup {

bool SaveListFull(const GameState& game, int32_t player) {
  const PlayerRecord& record = game.players[player];
  // Both counts go in because the two lists share a column: a long delete list can use up a save's
  // room.
  return record.save_count >= kSaveListCapacity ||
         !BoardColumnHolds(game.player_count, game.word_length, record.save_count + 1,
                           record.delete_count);
}

bool DeleteListFull(const GameState& game, int32_t player) {
  const PlayerRecord& record = game.players[player];
  return record.delete_count >= kDeleteListCapacity ||
         !BoardColumnHolds(game.player_count, game.word_length, record.save_count,
                           record.delete_count + 1);
}

bool RoomToSaveFor(const GameState& game, int32_t player) {
  return !SaveListFull(game, player) && game.saved_count < kSavedWordsCapacity;
}

bool RoomToDeleteFor(const GameState& game, int32_t player) {
  return !DeleteListFull(game, player) && game.deleted_count < kDeletedWordsCapacity;
}

}  // namespace lockup
