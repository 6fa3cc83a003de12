// The players' ladders: searching one afresh over the word pool, telling a
// found ladder from a "No solution" text, and reading its words.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/game_state.h"
#include "solver/ladder_answer.h"

namespace lockup {

// A kept ladder text beginning "No solution": the last search found none.
bool IsNoSolution(const LadderText& ladder);

// Searches the shortest ladder from the start word to the player's target
// over the word pool; the answer's text replaces his ladder (its length only
// when one is found: solver/ladder_answer.h), and the answer is returned.
LadderAnswer SearchPlayerLadder(GameState& game, int32_t player);
// The same search over any sorted list (the saved words for a win claim), the
// text going where the caller says.
LadderAnswer SearchFromStartWord(GameState& game, int32_t player, WordListView list, int32_t count,
                                 int32_t& result_length, LadderText& result_text);

// A search is about to block: the message that says so, shown without a wait.
void ShowSearchWaitMessage(GameState& game);

}  // namespace lockup
