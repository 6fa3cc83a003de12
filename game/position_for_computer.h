// The position a computer seat is asked to move in, built from the game's
// records in this one place (as the board's value is built by
// game/board_messages.cpp): the computer reads nothing of GameState.
#pragma once

#include "computer/computer_position.h"
#include "game/game_state.h"

namespace lockup {

// The game as it stands, for the player to move. The position borrows the
// game's word lists and random source: use it before the game changes.
ComputerPosition PositionForComputer(GameState& game);

}  // namespace lockup
