// How a position looks for each player, and what one save or deletion would
// make of it, without playing it: the saves each player still needs and how
// few deletions would cut him off. The score reads it as the race it is: the
// player who needs at most one save when his turn comes wins by save-to-win,
// so what counts is who gets there first, and who can be cut off before.
#pragma once

#include <cstdint>

#include "computer/computer_position.h"
#include "computer/computer_workspace.h"

namespace lockup {

struct Outlook {
  int32_t player_count = 0;
  bool in_game[kComputerSeatCapacity + 1] = {};
  int32_t saves_needed[kComputerSeatCapacity + 1] = {};
  int32_t cut_size[kComputerSeatCapacity + 1] = {};
};

// Whose measures to read, player by player (the position as it stands, or
// one with a move tried out).
using MeasureView = const PlayerMeasure * [kComputerSeatCapacity + 1];

Outlook OutlookOf(const MeasureView& measures, int32_t player_count);

// The outlook after `mover` saves (kSave) or deletes (kDelete) `word` (an open
// word) in the position that `state` and `measures` describe. `state` is
// changed while the measures are retaken and restored before returning.
// For a deletion that would leave nobody in the game, `refused` is set.
Outlook OutlookAfter(ComputerWorkspace& work, uint8_t* state, const MeasureView& measures,
                     int32_t player_count, Move move, int32_t word, bool& refused);

// The outlook's worth to `player` when the turn has just passed from `mover`
// to the next player in the game; higher is better. kScoreWon and kScoreLost
// for the decided cases. ScoreRace (hard's) counts the turns until each
// player could claim: who arrives first, and by how many turns.
constexpr int32_t kScoreWon = 1000000;
constexpr int32_t kScoreLost = -1000000;
int32_t ScoreRace(const Outlook& outlook, int32_t player, int32_t mover);

// The plainer measure, which sees of the turns only the next player's
// immediate win: the player's saves needed and cut size against the best
// placed rival's.
int32_t ScoreStanding(const Outlook& outlook, int32_t player, int32_t mover);

}  // namespace lockup
