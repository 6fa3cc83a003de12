// Threat sequences between the last two players. A player who needs two
// saves can save a word after which one open word would complete a ladder of
// saved words: a threat. The rival must then delete that word (nothing else
// stops the claim at the next turn), so the threat keeps the initiative, and
// a threat after which two words would each complete the ladder cannot be
// stopped at all. Followed to their end, with the block as the one reply,
// such sequences win games that a look one move ahead misses, for either
// player.
#pragma once

#include <cstdint>

#include "computer/computer_workspace.h"

namespace lockup {

// The first save of a sequence of threats that wins for the player whose
// target is `target`, to move now in `state`, against the one rival whose
// target is `rival_target`; -1 when none is found within the bounds. Each
// save must leave the rival needing two saves or more, and the player two
// disjoint ladders (else the rival would cut him off instead of blocking).
// `saves_left` is how many more words the game takes from the player.
int32_t WinningThreat(ComputerWorkspace& work, const uint8_t* state, int32_t target,
                      int32_t rival_target, int32_t saves_left);

}  // namespace lockup
