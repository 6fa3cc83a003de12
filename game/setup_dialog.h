// The setup before the game: finding a usable text mode, then the questions on
// the scrolling console: display kind, players, names and order of play, word
// length (creating the search tables), time limits.
#pragma once

#include "game/game_state.h"

namespace lockup {

// Colour text mode, else monochrome, else the hardware message and a stop.
void ProbeDisplay(GameState& game);

void AskSetup(GameState& game);

}  // namespace lockup
