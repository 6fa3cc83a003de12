// Yes-or-no questions: Y and y mean yes, N and n mean no.
#pragma once

#include "game/game_state.h"
#include "game/letter_keys.h"

namespace lockup {

inline bool IsYes(char key) {
  return IsLetterKey(key, 'Y');
}
inline bool IsNo(char key) {
  return IsLetterKey(key, 'N');
}

// Shows the message in place and waits for a key, again and again until the
// key is Y, y, N or n; true for yes.
bool AskYesNo(GameState& game);

}  // namespace lockup
