// The pieces every strength builds its move from: turning a graph word into
// the move the turn code types, the moves that win at once, and the safe
// fallbacks when nothing better is open.
#pragma once

#include <cstdint>

#include "computer/computer_position.h"
#include "computer/computer_workspace.h"

namespace lockup {

ComputerMove WordMove(const ComputerWorkspace& work, Move kind, int32_t word);
inline ComputerMove LetterMove(Move kind) {
  return ComputerMove{kind, BlankWord()};
}

// An open word whose save makes the player's claim stand (-1 when none, or
// when his lists are full).
int32_t SaveToWinWord(const ComputerPosition& position, ComputerWorkspace& work, int32_t player);

// A claim now, or a save-to-win, when either wins the game.
bool FindWinningMove(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                     ComputerMove& move);

// A plain deletion of `word` is accepted, is not refused for knocking
// everybody out, and leaves the mover his own ladder.
bool SafeDeletion(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                  int32_t word);

// Any move the game takes without a refusal: a save of an open word on the
// player's ladder, else a safe deletion, else any save, else resigning (the
// lists are full: the game could go no further).
ComputerMove FallbackMove(const ComputerPosition& position, ComputerWorkspace& work,
                          int32_t player);

// A random legal move: claims only when the claim wins, otherwise saves or
// deletes a random word, never resigns while a save or deletion is open.
ComputerMove ChooseRandomMove(const ComputerPosition& position, ComputerWorkspace& work,
                              int32_t player);

// Saves words of its own shortest ladder, claims as soon as it can, and now
// and then deletes a random word of another player's ladder.
ComputerMove ChooseEasyMove(const ComputerPosition& position, ComputerWorkspace& work,
                            int32_t player);

// Greedy over one move: the move whose position scores best.
ComputerMove ChooseMediumMove(const ComputerPosition& position, ComputerWorkspace& work,
                              int32_t player);

// The medium choice looked at again over the others' best replies, with the
// threats that decide games handled first.
ComputerMove ChooseHardMove(const ComputerPosition& position, ComputerWorkspace& work,
                            int32_t player);

}  // namespace lockup
