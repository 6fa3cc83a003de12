// The setup questions on the scrolling console: display kind, players, names
// and order of play, word length (creating the search tables), time limits.
#pragma once

#include "game/game_state.h"

namespace lockup {

void AskSetup(GameState& game);

}  // namespace lockup
