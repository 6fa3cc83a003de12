// Whether a Save or a deletion by a player would find room: in his list, in
// his column on the board, and in the game's saved (deleted) words. The move
// checks refuse a move without room, the turn kept; the computer's position
// reads the same answers.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace lockup {

// The player's own list, or his column on the board, has no room for one more.
bool SaveListFull(const GameState& game, int32_t player);
bool DeleteListFull(const GameState& game, int32_t player);

bool RoomToSaveFor(const GameState& game, int32_t player);
bool RoomToDeleteFor(const GameState& game, int32_t player);

}  // namespace lockup
