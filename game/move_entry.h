// The keys of a turn: the move prompt, the move letter and its check, the
// confirmations of Resign and Win, and the word of a word move typed key by
// key. Everything ends at a confirmed move, returned with its word for a word
// move; the word checks and the move's effects come after. The player stays
// the same through every re-prompt of the turn.
#pragma once

#include <string_view>

#include "game/game_state.h"
#include "game/turn_move.h"

namespace lockup {

// The move prompt of game.current_player, its first key timed when moves are
// timed, and on to a confirmed move.
TurnMove EnterMove(GameState& game);

// The re-prompt with its message already in place: the bell, a wait without
// limit, and on to a confirmed move as after the first key.
TurnMove EnterMoveAfterReprompt(GameState& game);

// The re-prompt message: the lead-in, the player's name and the tail that
// names the moves open with the players left.
void ComposeReprompt(GameState& game, std::string_view lead_in);

}  // namespace lockup
