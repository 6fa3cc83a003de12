// Turning the line a player typed into his name: at most 10 characters, only
// printable ones, never cut inside a UTF-8 character.
#pragma once

#include <string_view>

#include "game/game_state.h"

namespace lockup {

// Drops control characters, escape sequences and malformed bytes from the
// line, keeps the first 10 characters left, blank-pads the field and sets
// `name_length` to the bytes in use without trailing blanks.
void TakeName(std::string_view typed_line, PlayerRecord& player);

}  // namespace lockup
