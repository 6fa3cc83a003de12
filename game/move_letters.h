// The move letters of a turn, accepted in either case, and the move each
// names: worked out here once, so that every phase asks the same question.
#pragma once

#include <cstdint>

#include "words/move_kinds.h"

namespace lockup {

constexpr Move MoveOf(char letter) {
  switch (letter) {
    case 'S':
    case 's':
      return Move::kSave;
    case 'D':
    case 'd':
      return Move::kDelete;
    case 'W':
    case 'w':
      return Move::kWin;
    case 'A':
    case 'a':
      return Move::kSaveToWin;
    case 'E':
    case 'e':
      return Move::kDeleteToDraw;
    case 'R':
    case 'r':
      return Move::kResign;
    default:
      return Move::kNone;
  }
}

// The letter a player types for a move (lower case; a blank for kNone).
constexpr char LetterOf(Move move) {
  switch (move) {
    case Move::kSave:
      return 's';
    case Move::kDelete:
      return 'd';
    case Move::kWin:
      return 'w';
    case Move::kSaveToWin:
      return 'a';
    case Move::kDeleteToDraw:
      return 'e';
    case Move::kResign:
      return 'r';
    case Move::kNone:
      break;
  }
  return ' ';
}

// A win claim, plain or with a Save.
constexpr bool IsWinClaim(Move move) {
  return move == Move::kWin || move == Move::kSaveToWin;
}

// The moves that add to the save lists: Save and sAve-to-win.
constexpr bool SavesWord(Move move) {
  return move == Move::kSave || move == Move::kSaveToWin;
}

// dElete-to-draw is offered only while exactly two players are left.
constexpr bool MoveOpen(Move move, int32_t players_left) {
  if (move == Move::kDeleteToDraw) return players_left == 2;
  return move != Move::kNone;
}

}  // namespace lockup
