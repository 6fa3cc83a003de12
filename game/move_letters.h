// The move letters of a turn, accepted in either case.
#pragma once

#include <cstdint>

namespace lockup {

inline bool IsSaveMove(char letter) {
  return letter == 'S' || letter == 's';
}
inline bool IsDeleteMove(char letter) {
  return letter == 'D' || letter == 'd';
}
inline bool IsWinMove(char letter) {
  return letter == 'W' || letter == 'w';
}
inline bool IsSaveToWinMove(char letter) {
  return letter == 'A' || letter == 'a';
}
inline bool IsDeleteToDrawMove(char letter) {
  return letter == 'E' || letter == 'e';
}
inline bool IsResignMove(char letter) {
  return letter == 'R' || letter == 'r';
}

// The moves that take a word.
inline bool IsWordMove(char letter) {
  return IsSaveMove(letter) || IsDeleteMove(letter) || IsSaveToWinMove(letter) ||
         IsDeleteToDrawMove(letter);
}

// A win claim, plain or with a Save.
inline bool IsWinClaim(char letter) {
  return IsWinMove(letter) || IsSaveToWinMove(letter);
}

// dElete-to-draw is offered only while exactly two players are left.
inline bool IsMoveLetter(char letter, int32_t players_left) {
  if (IsDeleteToDrawMove(letter)) return players_left == 2;
  return IsSaveMove(letter) || IsDeleteMove(letter) || IsWinMove(letter) ||
         IsSaveToWinMove(letter) || IsResignMove(letter);
}

}  // namespace lockup
