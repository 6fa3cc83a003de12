#include "game/turn_play.h"

namespace lockup {

// Placeholder until turns land: the game ends at once.
TurnOutcome PlayTurn(GameState&) {
  return TurnOutcome::kGameDecided;
}

}  // namespace lockup
