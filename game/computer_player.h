// Computer players: the move a computer seat makes in the game's position.
//
// A computer answers its turn the way a person does, by a move letter and
// (for a Save, a Delete, a sAve-to-win or a dElete-to-draw) a word; the turn
// code then types them on the board, so every check, message and ending is
// the same as for a person. A strength decides how far the computer looks.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/computer_workspace.h"
#include "game/game_state.h"
#include "words/word_types.h"

namespace lockup {

enum class ComputerStrength : int32_t {
  kEasy,
  kMedium,
  kHard,
  kRandom,  // a random legal move: the baseline the strengths are measured against
};

struct ComputerMove {
  char move_letter = 'r';        // 's', 'd', 'w', 'a', 'e' or 'r', as a player types it
  WordField word = BlankWord();  // the word of a Save, Delete, sAve-to-win or dElete-to-draw
};

// The scratch a computer thinks in (game/computer_workspace.h); the caller
// owns it (one per game is enough: computers move one at a time). It is
// large: keep it static or on the heap, not on the stack.

// The move of computer player `player` (1 to player_count, in the game and
// to move) in the position `game` holds now. Every random draw comes from
// game.random, so a game replayed from its seed plays the same moves.
// The strength's name as the arena and the tests spell it: "easy", "medium",
// "hard" or "random"; and back (false for any other name).
std::string_view StrengthWord(ComputerStrength strength);
bool StrengthOfWord(std::string_view word, ComputerStrength& strength);

ComputerMove ChooseComputerMove(GameState& game, int32_t player, ComputerStrength strength,
                                ComputerWorkspace& work);

}  // namespace lockup
