// The moves of a turn, as the game rules on them and a computer player
// chooses them.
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

// The moves that take a word: Save, Delete, sAve-to-win, dElete-to-draw.
constexpr bool TakesWord(Move move) {
  return move == Move::kSave || move == Move::kDelete || move == Move::kSaveToWin ||
         move == Move::kDeleteToDraw;
}

// A plain deletion that would leave nobody in the game is refused and undone
// (the mover loses the turn); a dElete-to-draw that does so draws the game.
constexpr bool RefusedForLeavingNobody(Move move, int32_t players_left) {
  return move == Move::kDelete && players_left == 0;
}

}  // namespace lockup
