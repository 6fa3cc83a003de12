// The moves of a turn, as the game rules on them and a computer player
// chooses them.
#pragma once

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

// The moves that take a word: Save, Delete, sAve-to-win, dElete-to-draw.
constexpr bool TakesWord(Move move) {
  return move == Move::kSave || move == Move::kDelete || move == Move::kSaveToWin ||
         move == Move::kDeleteToDraw;
}

}  // namespace lockup
