// One turn of the current player: the move prompt, the move and its word,
// the checks and the adjudication, and the turn passing on to the next
// player. The outcome says whether the turn passes or which way the move
// decided the game; the end-of-game reports follow after it returns.
#pragma once

#include "game/game_state.h"
#include "game/turn_outcome.h"

namespace lockup {

TurnOutcome PlayTurn(GameState& game);

// Moves game.current_player on to the next player whose in_game is true,
// wrapping from player_count to 1. Someone must still be in the game.
void AdvanceToNextPlayer(GameState& game);

}  // namespace lockup
