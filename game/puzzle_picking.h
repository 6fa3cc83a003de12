// Dealing every player a puzzle (a shared start word and a target of his own
// with a ladder of four or more words), and the study period on the board.
#pragma once

#include "game/game_state.h"

namespace lockup {

void PickPuzzles(GameState& game);
void StudyPuzzles(GameState& game);

}  // namespace lockup
