// How a turn ended: the turn passes, or the move decided the game and which
// end-of-game report follows.
#pragma once

namespace lockup {

enum class TurnOutcome {
  kTurnPasses,
  kWonByClaim,       // the claimant's ladder over the saved words stands
  kWonBySurvival,    // exactly one player is left in the game
  kDrawn,            // a draw claim cut off both players
  kDrawClaimFailed,  // a draw claim left somebody in: the mover lost
  kNobodyLeft,       // a one-player game whose player resigned or failed a claim
};

inline bool GameDecided(TurnOutcome outcome) {
  return outcome != TurnOutcome::kTurnPasses;
}

}  // namespace lockup
