#include "game/turn_rotation.h"

namespace lockup {

void AdvanceToNextPlayer(GameState& game) {
  // At most one round: with nobody in the game the player stays where he is.
  for (int32_t step = 0; step < game.player_count; ++step) {
    ++game.current_player;
    if (game.current_player >= game.player_count + 1) game.current_player = 1;
    if (game.players[game.current_player].in_game) return;
  }
}

}  // namespace lockup
