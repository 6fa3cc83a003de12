// Letter keys answer the game's questions in either case; yes-or-no
// questions: Y and y mean yes, N and n mean no.
#pragma once

#include "game/game_state.h"

namespace lockup {

// Whether the key is the capital letter given or its lower case.
constexpr bool IsLetterKey(char key, char capital) {
  return key == capital || key == capital - 'A' + 'a';
}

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
