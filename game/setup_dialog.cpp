#include "game/setup_dialog.h"

namespace lockup {

// Placeholder until the setup dialog lands: one player, four letters.
void AskSetup(GameState& game) {
  game.player_count = 1;
  game.word_length = 4;
}

}  // namespace lockup
