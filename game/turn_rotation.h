// The order of turns: the next player in the order of play still in the game.
#pragma once

#include "game/game_state.h"

namespace lockup {

// Moves game.current_player on to the next player whose in_game is true,
// wrapping from player_count to 1. Someone must still be in the game.
void AdvanceToNextPlayer(GameState& game);

}  // namespace lockup
