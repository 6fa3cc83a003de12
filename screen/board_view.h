// The playing board: title, one column per player with his save list and
// delete list, the arrow mark, and the message line on row 24; then the wait
// that `game.timed_wait` and `game.key_wait` ask for.
#pragma once

#include "game/game_state.h"

namespace lockup {

// Draws the whole board afresh from `game`, then waits:
//   timed_wait and key_wait: for a key against `seconds`, the time left shown;
//   key_wait only: for a key, without limit;
//   timed_wait only: a pause of `seconds` that reads no key;
//   neither: returns at once.
// Sets game.key_struck and game.key (both kept when nothing is waited for).
void BoardView(GameState& game, float seconds);

}  // namespace lockup
