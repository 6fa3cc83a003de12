// The move letters of a turn, accepted in either case, and the move each
// names: worked out here once, so that every phase asks the same question.
#pragma once

#include <cstdint>

namespace lockup {

enum class Move {
  kNone,  // a key that names no move
  kSave,
  kDelete,
  kWin,
  kSaveToWin,     // sAve-to-win
  kDeleteToDraw,  // dElete-to-draw
  kResign,
};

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

// The moves that take a word: Save, Delete, sAve-to-win, dElete-to-draw.
constexpr bool TakesWord(Move move) {
  return move == Move::kSave || move == Move::kDelete || move == Move::kSaveToWin ||
         move == Move::kDeleteToDraw;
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
