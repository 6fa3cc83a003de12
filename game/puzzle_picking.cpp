#include "game/puzzle_picking.h"

namespace lockup {

// Placeholders until puzzle picking lands.
void PickPuzzles(GameState&) {}
void StudyPuzzles(GameState&) {}

}  // namespace lockup
