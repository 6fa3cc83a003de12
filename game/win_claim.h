// Judging a win claim (W, or A after its word was saved): it stands when a
// ladder exists over the saved words only, which hold the start word, every
// target and every word any player saved.
#pragma once

#include "game/game_state.h"
#include "game/turn_move.h"
#include "game/turn_outcome.h"

namespace lockup {

// A claim that stands shows the winning ladder and decides the game; one that
// fails puts the claimant out and goes on to the settlement of the claim.
TurnOutcome CheckWinClaim(GameState& game, const TurnMove& claim);

}  // namespace lockup
