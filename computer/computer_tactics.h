// The threats that decide games at once. A player who needs one save when his
// turn comes wins by save-to-win, so what matters near the end is how many
// open words would each complete a ladder of saved words (a rival can delete
// only one a turn), and whether one save can leave more of them than the
// rivals moving in between can delete.
#pragma once

#include <cstdint>

#include "computer/computer_workspace.h"

namespace lockup {

// The open words each of which, saved (after `extra`, -1 for none), lets the
// player whose target is given claim: counted up to `most`, the first in
// `first`. A claim that stands already counts as `most`.
int32_t ClaimingWords(ComputerWorkspace& work, const uint8_t* state, int32_t target, int32_t extra,
                      int32_t most, int32_t& first);

// A save after which the player has more than `blockers` claiming words, so
// that the `blockers` rivals moving before his next turn cannot delete them
// all, and which brings none of the rivals to one save or none (the word may
// lie on their ladders too); -1 when there is none. The measures are over
// `state`.
int32_t ForkingSave(ComputerWorkspace& work, const uint8_t* state, const PlayerMeasure& measure,
                    int32_t blockers, const PlayerMeasure* const* rivals, int32_t rival_count);

}  // namespace lockup
