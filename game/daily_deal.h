// Ours: the daily deal (--daily). Everybody who plays it on one date gets the
// same puzzles and the same order of play: one person against the hard
// computer, four letters, no time limit, the seed drawn from the date alone
// (its setup is AskDailySetup of game/setup_dialog.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/turn_outcome.h"

namespace lockup {

// The local date as YYYY-MM-DD.
std::string LocalDate();

// The deal's seed for that date.
uint32_t DailySeed(std::string_view date);

// The line to share after the end, with no word of the game in it:
// "LETTER LOCKUP daily 2026-12-21: won in 9 moves against Hard."
std::string DailyShareLine(const GameState& game, TurnOutcome outcome, std::string_view date);

}  // namespace lockup
