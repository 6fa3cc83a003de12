// Reading the dictionary of the chosen word length from "words.Nle" in the
// current directory.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace lockup {

// Fills game.word_list and game.word_count from the file for game.word_length;
// every failure stops the program with its message.
void LoadWordList(GameState& game);

}  // namespace lockup
