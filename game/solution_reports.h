// The end-of-game reports: on request, each player's shortest ladder given
// the deletions made, and the globally shortest ladders found when the
// puzzles were dealt. Every question takes Y, y, N or n and is asked again on
// any other key. Play never resumes once a report has begun.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/turn_outcome.h"

namespace lockup {

// The reports that follow the move that decided the game.
void ReportEndOfGame(GameState& game, TurnOutcome outcome);

// After a win claim stood; the claimant is game.current_player.
void ReportAfterWinClaim(GameState& game);
// After a move left `survivor` alone in the game.
void ReportAfterLastSurvivor(GameState& game, int32_t survivor);
// Each player's ladder given the current deletions, where one can be shown
// and has not been shown yet. `claimant` is the player whose win claim
// decided the game, 0 when none did.
void ListCurrentSolutions(GameState& game, int32_t claimant);
// The last report: every player's ladder from when the puzzles were dealt.
void OfferGlobalSolutions(GameState& game);

}  // namespace lockup
