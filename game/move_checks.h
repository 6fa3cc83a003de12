// The checks of a confirmed word move, in order: the length, already saved,
// already deleted, in the dictionary, and room in the lists the move adds to;
// and the Save itself. The room itself is judged in game/list_room.h.
#pragma once

#include "game/game_state.h"
#include "game/turn_move.h"

namespace lockup {

enum class WordCheck {
  kAccepted,  // the move goes on to its effect
  kTurnKept,  // the re-prompt message is in place; the player chooses again
  kTurnLost,  // the message was shown and its key struck; the turn passes
};

// The checks' verdict on a typed word move, and the move as it goes on to its
// effect: its pool_position set when accepted.
struct CheckedMove {
  WordCheck verdict = WordCheck::kTurnKept;
  TurnMove move;
};

CheckedMove CheckTypedWord(GameState& game, const TurnMove& typed);

// Adds the word to saved_words (kept sorted) and to the mover's save list,
// and marks it with the arrow. The checks made sure of the room.
void RecordSave(GameState& game, const WordField& word);

}  // namespace lockup
