/*
 * Turns key waits on the board into a yes-or-no answer.
 */
#include "game/yes_no.h"

#include "game/key_waits.h"

namespace lockup {

bool AskYesNo(GameState& game) {
  for (;;) {
    const char key = WaitForKeyOnBoard(game);
    if (IsYes(key)) return true;
    // Any other key falls through to another wait.
    if (IsNo(key)) return false;
  }
}

}  // namespace lockup
