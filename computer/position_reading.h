// What a computer player knows of the position: the game's word pool, saved
// words and players read onto the word graph, each player's measures, and the
// exact outcome of a move as the game will judge it (whether a claim stands,
// whether a deletion is refused, whom it cuts off).
#pragma once

#include <cstdint>

#include "computer/computer_position.h"
#include "computer/computer_workspace.h"

namespace lockup {

// Brings the graph and the word states up to the game's position and takes
// every player's measures. False when the dictionary does not fit the graph
// (then no analysis is possible).
bool ReadPosition(const ComputerPosition& position, ComputerWorkspace& work);

// Measures player p's position with the word states given.
void MeasurePlayer(ComputerWorkspace& work, const uint8_t* state, int32_t target,
                   PlayerMeasure& measure);

// The words a player typed would pass the game's checks for that move, and
// there is room to record it.
bool MayDelete(const ComputerPosition& position, const ComputerWorkspace& work, int32_t player,
               int32_t word);
bool MaySave(const ComputerPosition& position, const ComputerWorkspace& work, int32_t player,
             int32_t word);

// A win claim by the player stands now, or after saving `extra_word` (-1 for
// none).
bool ClaimStands(ComputerWorkspace& work, int32_t player, int32_t extra_word);

// Whether player p still has a ladder the game's search finds once `word`
// is deleted.
bool KeepsLadderWithout(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                        int32_t word);

// The players still in the game after deleting `word`, as a bit set (bit p).
uint32_t PlayersLeftAfterDeletion(const ComputerPosition& position, ComputerWorkspace& work,
                                  int32_t word);

// The bit of player p in such a set.
inline uint32_t PlayerBit(int32_t p) {
  return 1u << p;
}

// Whether the game refuses a plain deletion of `word` for leaving nobody in.
bool DeletionRefused(const ComputerPosition& position, ComputerWorkspace& work, int32_t word);

}  // namespace lockup
