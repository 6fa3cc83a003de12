// The game driver: one run of the program is one game, its phases in order.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "game/turn_outcome.h"

namespace lockup {

// What the command line asks of a game.
struct GameOptions {
  bool seed_given = false;
  uint32_t seed = 0;   // the deal's seed, when given
  bool watch = false;  // a game of computer players alone, to watch
  bool record = true;  // leave a record file of the game
  // Ours: the daily deal, one person against the hard computer, its seed from
  // the local date (YYYY-MM-DD), or from `daily_date` when a test sets one.
  bool daily = false;
  std::string daily_date = "";
};

// Runs the whole game and ends the program; never returns. Every draw of the
// game (the order of play, every puzzle, the computers' moves) comes from one
// generator seeded once at the start: with the seed given, or else with one
// drawn from the clock. The text left after the end names the seed, to play
// the deal again. The setup offers computer players; a game to watch asks
// only the display, how many computers play and the word length, and answers
// its own questions.
[[noreturn]] void RunGame(GameState& game, const GameOptions& options = {});

// A seed from the time of day: hundredths of a second since midnight.
uint32_t SeedFromClock();

// "To play this deal again: letter-lockup --seed N"
std::string ReplayNote(uint32_t seed);

// The turns, from the first player to the move that decides the game; returns
// how it was decided.
TurnOutcome PlayTurns(GameState& game);

// The end-of-game reports for that outcome, then the final board
// "Game over; thank you." shown without a wait.
void EndGame(GameState& game, TurnOutcome outcome);

}  // namespace lockup
