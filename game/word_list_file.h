// Reading the dictionary of the chosen word length from "words.Nle" in the
// current directory.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/game_state.h"

namespace lockup {

// Fills game.word_list and game.word_count from the file for game.word_length;
// every failure stops the program with its message.
void LoadWordList(GameState& game);

// The same reading and checks for any file name (the `ladder` command): fills
// entries 1 to count (entries[0] is position 1) with at most `capacity` words
// of `word_length` letters; every failure stops the program with its message.
void ReadWordListFile(std::string_view file_name, int32_t word_length, PoolEntry* entries,
                      int32_t capacity, int32_t& count);

}  // namespace lockup
