// Ours: another game with the same players after "Game over; thank you.":
// the question, the match so far, and a new deal for the same seats, word
// length and time limits, the order of play drawn anew.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/turn_outcome.h"

namespace lockup {

// Wins counted by seat (where a player sat at setup), and the draws.
struct MatchScore {
  int32_t wins[kMaxPlayers + 1] = {};
  int32_t draws = 0;
};

// Who won the game that ended so (a player number), 0 for nobody.
int32_t WinnerOf(const GameState& game, TurnOutcome outcome);
void CountGame(MatchScore& match, const GameState& game, TurnOutcome outcome);

// "Another game with the same players? Y or N" on the last board, asked again
// on any other key; true for yes. After no, the last board shows "Game over;
// thank you." again, the question gone.
bool AskForAnotherGame(GameState& game);

// The players back in their seats with nothing of the last game, a seed drawn
// from the last game's generator (`deal_seed`, and `random` seeded with it),
// and the order of play drawn from it.
void SeatPlayersForAnotherGame(GameState& game);

// "Match: Ann 2, Computer 1, draws 0." on the message line, waiting for a
// key; the players in seat order.
void ShowMatch(GameState& game, const MatchScore& match);

}  // namespace lockup
