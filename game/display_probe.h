// Finding a usable text mode before anything is shown.
#pragma once

#include "game/game_state.h"

namespace lockup {

// Colour text mode, else monochrome, else the hardware message and a stop.
void ProbeDisplay(GameState& game);

}  // namespace lockup
