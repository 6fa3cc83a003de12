// A ladder on the message line: its words in order, each followed by a blank,
// then a key wait. A ladder longer than the line is shown over several
// messages, each with as many whole words as fit, each ending in
// "(Strike any key...)" and waiting for its key; nothing is cut.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace lockup {

// "For " NAME ":  " words "  (Strike any key...)"
void ShowNamedLadderLine(GameState& game, int32_t player, const LadderText& ladder, int32_t length);
// words " (Strike any key...)"
void ShowLadderLine(GameState& game, const LadderText& ladder, int32_t length);

}  // namespace lockup
