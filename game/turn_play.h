// One turn of the current player: the move prompt, the move and its word,
// the checks and the adjudication. The outcome says whether the turn passes
// or which way the move decided the game; the end-of-game reports follow
// after it returns.
#pragma once

#include "game/game_state.h"
#include "game/turn_outcome.h"

namespace lockup {

TurnOutcome PlayTurn(GameState& game);

}  // namespace lockup
