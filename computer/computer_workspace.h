// The scratch a computer player thinks in: the word graph of the game's
// dictionary and each player's measures on it. Fixed tables, owned by the
// caller; one workspace serves every computer of a game, since they move one
// at a time. The graph is rebuilt only when the dictionary changes (a new
// game); the measures are taken afresh at every move.
#pragma once

#include <cstdint>

#include "computer/computer_position.h"
#include "computer/word_graph.h"
#include "words/move_kinds.h"

namespace lockup {

// One player's position on the graph.
struct PlayerMeasure {
  bool in_game = false;
  int32_t target = -1;  // graph index of his target word
  // Fewest open words on a ladder from the start word to w (w counted when
  // open), and from w to the target.
  int16_t from_start[kGraphWordCapacity];
  int16_t to_target[kGraphWordCapacity];
  int32_t saves_needed = 0;  // kUnreachable when he has no ladder at all
  int32_t cut_size = 0;      // up to kCutCountLimit
  int32_t cut_words[kCutCountLimit] = {};
  int32_t cut_count = 0;
  uint8_t carries_flow[kGraphWordCapacity];  // open words whose loss or save can change cut_size
};

// The most word moves a computer considers at once.
constexpr int32_t kCandidateMoveCapacity = 2 * kGraphWordCapacity;

struct CandidateMove {
  Move kind;     // kSave or kDelete
  int32_t word;  // graph index
  int32_t score;
};

// How deep and how wide a sequence of threats (computer/computer_threats.h)
// is followed: saves in a row, and the words tried at each step.
constexpr int32_t kThreatDepth = 6;
constexpr int32_t kThreatBreadth = 24;
// Threat positions looked at in one search, whatever the depth reached.
constexpr int32_t kThreatSearchBudget = 64;

struct ThreatScratch {
  uint8_t state[kThreatDepth + 1][kGraphWordCapacity];
  int32_t moves[kThreatDepth][kThreatBreadth];
  uint8_t listed[kGraphWordCapacity];
};

struct ComputerWorkspace {
  PoolEntry dictionary[kGraphWordCapacity];      // the graph's words, gathered before a build
  WordField deleted_sorted[kGraphWordCapacity];  // scratch of the build
  WordGraph graph;
  GraphSearchWork search;
  int32_t start = -1;                                 // graph index of the start word
  int32_t most_ladder_words = 0;                      // the longest ladder the game's searches find
  uint8_t state[kGraphWordCapacity];                  // the position as it stands
  uint8_t trial_state[kGraphWordCapacity];            // a move tried out
  PlayerMeasure measures[kComputerSeatCapacity + 1];  // players[1] .. players[player_count]
  PlayerMeasure trial_measures[kComputerSeatCapacity + 1];
  CandidateMove candidates[kCandidateMoveCapacity];
  int32_t candidate_count = 0;
  uint8_t considered[kGraphWordCapacity];    // scratch: words already taken as candidates
  int32_t word_choices[kGraphWordCapacity];  // scratch: words to draw one from
  // Words reached from the start and from a target over saved words.
  uint8_t region_from[kGraphWordCapacity];
  uint8_t region_to[kGraphWordCapacity];
  // Scratch of one player's measure taken again after a move tried out.
  int16_t scratch_cost[kGraphWordCapacity];
  ThreatScratch threats;
};

}  // namespace lockup
