// Moves supplied by the program that runs the game rather than chosen by a
// computer's strength: a replay, an outside player, a timed computer. A
// supplied seat is a computer seat (is_computer) whose moves_supplied is
// set; its move is asked of game.move_supply where a computer would choose
// one, then typed as keys through the turn code like any computer's move, so
// every check, message and ruling is the game's.
#pragma once

#include <cstdint>

#include "game/move_letters.h"
#include "words/word_types.h"

namespace lockup {

struct GameState;

struct SuppliedMove {
  Move move = Move::kResign;
  WordField word = BlankWord();  // for a move that takes one; typed as it stands, blanks too
};

// Asked at the start of the seat's turn, and again whenever a check sends the
// move back with the turn kept, as a person would be asked again:
// game.computer_turn.moves_chosen says how many moves the turn has had so
// far. A supplier that would answer the same refused move forever must
// resign instead. Move::kNone is typed as a key that names no move.
using SupplyMove = SuppliedMove (*)(GameState& game, int32_t seat, void* context);

struct MoveSupply {
  SupplyMove supply = nullptr;
  void* context = nullptr;  // handed back to supply untouched
};

}  // namespace lockup
