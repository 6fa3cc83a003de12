#include "game/word_list_file.h"

namespace lockup {

// Placeholder until the word list loader lands.
void LoadWordList(GameState& game) {
  game.word_count = 0;
}

}  // namespace lockup
