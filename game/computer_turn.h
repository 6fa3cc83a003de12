// A computer's turn on the board, through the same turn code as a person's:
// where a person's key would be read, the computer's is struck instead, one
// step at a time, each step left on the board for the pace. A key struck
// during a computer's turn skips the turn's remaining pauses and is dropped;
// it is never taken as a move, nor is one struck just after the turn (the
// next key wait drops those: game.keys_after_computer_turn). In a game of
// computers alone the game also answers every question and "(Strike any
// key...)" itself.
#pragma once

#include "game/game_state.h"

namespace lockup {

bool MoverIsComputer(const GameState& game);

// The key the player to move strikes at the message in place: a person's
// from the keyboard (a wait without limit), a computer's from the move it
// chose, after showing the board for one step. The computer chooses its move
// at the first key of its turn, and again if the turn asks anew after its
// move was sent back (it then resigns rather than go round again).
char MoverKey(GameState& game);

// One step of a computer's turn with nothing to strike: the board with the
// message in place, left for the pace.
void ShowComputerStep(GameState& game);

// A key wait in a game of computers alone: the board shown for a few steps'
// time, then answered with Y, which goes on from a "(Strike any key...)" and
// says yes to every report.
char AnswerForNobody(GameState& game);

}  // namespace lockup
