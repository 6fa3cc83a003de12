// The playing board: title, one column per player with his save list and
// delete list, the arrow mark, and the message line on row 24; then the wait
// that `game.timed_wait` and `game.key_wait` ask for.
//
// Every call clears the screen and draws the whole board from the game state;
// nothing is kept between calls. Nothing is drawn outside the 80 x 25 screen:
// what would pass column 80 is cut off.
#pragma once

#include "game/game_state.h"

namespace lockup {

// Draws the board, then waits:
//   timed_wait and key_wait: for a key against `seconds`, the time left shown
//     after the message;
//   key_wait only: for a key, without limit;
//   timed_wait only: a pause of `seconds` that reads no key (keys stay unread);
//   neither: returns at once.
// Sets game.key_struck and game.key (key_struck false and key NUL after a
// pause or a timed wait that ran out; both kept when nothing is waited for).
// Eight players with five letters and nine with four do not fit: the program
// stops with "Error number KDX08; STOP".
void BoardView(GameState& game, float seconds);

}  // namespace lockup
