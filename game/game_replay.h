// Replaying a recorded game on the board: the deal rebuilt from the record's
// seed and setup, then its moves played one by one through the turn code as
// supplied moves, each ruling checked against the record's line. A record
// the game rules otherwise (edited, or played with another word list) is
// refused with its line and what is wrong, and never shown.
#pragma once

#include <string>

#include "game/game_state.h"
#include "game/record_reading.h"

namespace lockup {

// The moves of the record that are turns (hints and time-outs are not).
int32_t RecordedTurns(const ParsedRecord& record);

// Deals the recorded game into `game`, which must be fresh, with no board
// drawn and nothing waited for.
bool DealRecordedGame(GameState& game, const ParsedRecord& record, RecordProblem& problem);
// Plays the recorded game's next turn (`turn` from 1: the turns before it
// are played); false, with the problem, when the game rules it otherwise
// than the record says. After the last turn the record's result is checked.
bool PlayRecordedTurn(GameState& game, const ParsedRecord& record, int32_t turn,
                      RecordProblem& problem);

// letter-lockup --replay FILE: shows the game on the board, one move a key
// (Space or Right: the next; Backspace or Left: back one; q or Ctrl-C: leave).
[[noreturn]] void RunReplay(const std::string& path);

}  // namespace lockup
