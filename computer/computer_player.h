// Computer players: the move a computer seat makes in a position.
//
// How it fits together. game/ hands over a ComputerPosition
// (computer/computer_position.h), a value it builds in one place: each seat's
// target, ladder and room to save or delete, the word pool, the saved and
// deleted words and the random source. ChooseComputerMove answers with a
// Move and its word; game/computer_turn types them on the board, so every
// check, message and ending is the same as for a person.
//
// Inside, position_reading puts the position onto the word graph
// (computer/word_graph.h: the game's dictionary, pool and deleted words
// together, with each word's one-letter changes and anagrams as links, built
// once a game) as a state per word (open, saved, gone), and takes each
// player's measures on it: the saves he still needs, and the smallest set of
// deletions that would cut him off. What the game will rule on a move (is a
// claim sound, whom a deletion cuts off, is it refused for knocking everybody
// out) is asked with the same limits and rules the game uses (the search's
// longest ladder, the ladders a deletion searches again). The strengths
// (computer_moves.h, computer_strategies.cpp) weigh moves on those
// measures: outlook (the race of saves after one move tried out), tactics
// (claiming words and forks) and, with two players left, threats
// (computer_threats.h: saves that force the rival's block, followed to a
// fork). Everything is kept in a ComputerWorkspace the caller owns; nothing
// lives here between moves.
#pragma once

#include <cstdint>
#include <string_view>

#include "computer/computer_position.h"
#include "computer/computer_workspace.h"
#include "words/move_kinds.h"
#include "words/word_types.h"

namespace lockup {

enum class ComputerStrength : int32_t {
  kEasy,
  kMedium,
  kHard,
  kRandom,  // a random legal move: the baseline the strengths are measured against
};

// The scratch a computer thinks in (computer/computer_workspace.h); the caller
// owns it (one per game is enough: computers move one at a time). It is
// large: keep it static or on the heap, not on the stack.

// The strength's name as the arena and the tests spell it: "easy", "medium",
// "hard" or "random"; and back (false for any other name).
std::string_view StrengthWord(ComputerStrength strength);
bool StrengthOfWord(std::string_view word, ComputerStrength& strength);

// The move of computer player `player` (1 to player_count, in the game and
// to move) in `position`. Every random draw comes from position.random, so a
// game replayed from its seed plays the same moves. A position it cannot
// read (a seat out of range, a dictionary larger than the graph) gets a
// resignation.
ComputerMove ChooseComputerMove(const ComputerPosition& position, int32_t player,
                                ComputerStrength strength, ComputerWorkspace& work);

}  // namespace lockup
