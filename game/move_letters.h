// The move letters of a turn, accepted in either case.
#pragma once

#include <cstdint>

#include "game/letter_keys.h"

namespace lockup {

inline bool IsSaveMove(char letter) {
  return IsLetterKey(letter, 'S');
}
inline bool IsDeleteMove(char letter) {
  return IsLetterKey(letter, 'D');
}
inline bool IsWinMove(char letter) {
  return IsLetterKey(letter, 'W');
}
inline bool IsSaveToWinMove(char letter) {
  return IsLetterKey(letter, 'A');
}
inline bool IsDeleteToDrawMove(char letter) {
  return IsLetterKey(letter, 'E');
}
inline bool IsResignMove(char letter) {
  return IsLetterKey(letter, 'R');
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
