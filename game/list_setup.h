// Loading the dictionary, and setting up the players' flags and the word
// lists before play.
#pragma once

#include <string>

#include "game/game_state.h"

namespace lockup {

// Fills game.word_list and game.word_count from "words.Nle" in the current
// directory, N the digit of game.word_length. A refused list ends the run with
// its message.
void LoadWordList(GameState& game);
// "words.Nle" for words of N letters.
std::string WordListFileName(int32_t word_length);

// Every player in the game, none hit or cut off (after the word list is loaded).
void SetPlayerFlags(GameState& game);
// The start word and every target into saved_words (sorted) and the save lists;
// delete lists empty; no arrow (after the puzzles are dealt).
void SetUpLists(GameState& game);

}  // namespace lockup
