// What must hold of a game state between moves, checked by the soak and the
// turn fuzzer. The checks read the state only; they share no code with the
// game, so that a fault in a game routine cannot hide itself here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"

namespace lockup::testing {

// The words of a list file as its lines give them (the first `word_length`
// characters of each line, a carriage return before the line feed dropped),
// read without the game's loader.
struct Dictionary {
  int32_t word_length = 0;
  std::vector<std::string> words;
};
// False when the file cannot be read.
bool ReadDictionary(const std::string& path, int32_t word_length, Dictionary& dictionary);

enum class InvariantScope {
  // At any key read once the lists are set up: capacities, the word pool
  // against the dictionary, saved and deleted words.
  kAnyRead,
  // At a prompt for a move, when the previous move is wholly done and the
  // current one has changed nothing yet: the above and the sorted lists, the
  // players' columns, `players_left` and every ladder of a player in the game.
  kBetweenMoves,
};

// An empty text when every invariant of the scope holds; otherwise what was
// found broken first.
std::string CheckInvariants(const GameState& game, const Dictionary& dictionary,
                            InvariantScope scope);

// Whether the board's message line asks for a move: the first prompt of a
// turn, or one asked again (time up, a no, a wrong letter, a wrong length).
bool AsksForMove(std::string_view message_line);

// Whether `next` follows from `word` by one move: one letter changed in place,
// or all the letters rearranged into another word.
bool IsOneMove(const std::string& word, const std::string& next);

}  // namespace lockup::testing
