// One turn of the current player: the move prompt, the move and its word,
// the checks and the adjudication. When the move decides the game, the
// end-of-game reports have run by the time it returns.
#pragma once

#include "game/game_state.h"

namespace lockup {

enum class TurnOutcome { kTurnPasses, kGameDecided };

TurnOutcome PlayTurn(GameState& game);

}  // namespace lockup
