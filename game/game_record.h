// The record of a game: a plain-text file, one a game, written when the game
// is decided or, if the program stops first, as it stops. Its lines:
//
//   letter-lockup game record 1
//   date: 2026-12-21 11:40:02 +0000
//   version: 1.0
//   seed: 3141592653
//   letters: 4
//   word list: words.4le fnv1a64:0123456789abcdef
//   time limits: none                (or: study 8 minutes, turn 3 minutes)
//   daily: 2026-12-21                (a daily game only)
//   players: 2
//   player 1: Ann person             (in the order of setup: person, easy, medium, hard, random)
//   player 2: Computer hard
//   order of play: 2 1               (the setup's numbers, in the order of play)
//   result: won Ann                  (won NAME, drawn, nobody, stopped)
//   ended: normal                    (normal, ctrl-c, terminated, hangup, error)
//   moves: 3
//   move 1: Computer save lobe: saved
//   move 2: Ann delete bale: cut off Computer; won Ann
//
// A move is "move K: NAME VERB [WORD]: OUTCOME", VERB one of save, delete,
// claim, save-to-win, delete-to-draw, resign, timeout; OUTCOME one of saved,
// deleted, cut off NAME[, NAME...], refused, lost the turn, won, lost, drew,
// resigned, timed out, with "; won NAME" after the move that left a winner
// other than the mover. A hint is "move K: NAME hint VERB WORD".
#pragma once

#include <string>
#include <string_view>

#include "game/game_state.h"
#include "words/program_stops.h"

namespace lockup {

constexpr std::string_view kRecordFirstLine = "letter-lockup game record 1";

// The record's text of the game as it stands.
std::string FormatGameRecord(const GameState& game, StopCause ended);

// A ruling's text as its move line has it after "move K: ", and the result
// line's text of the game as it stands.
std::string RulingText(const GameState& game, const MoveLogEntry& entry);
std::string ResultText(const GameState& game);

// The verb and outcome words of the move lines, shared with the readers.
std::string_view VerbWord(Move move);
bool MoveOfVerb(std::string_view verb, Move& move);

// At the deal (players seated, puzzles dealt): notes the date, the word
// list's digest, and that a stop from now on writes this game's record.
void BeginGameRecord(GameState& game);

// The game is decided: writes its record now (if records are on and it is
// not written yet). A failure is said on standard error when the program ends.
void FinishGameRecord(GameState& game);

// "\nThis game's record: PATH" after the last record written, else "".
std::string RecordNote(const GameState& game);

}  // namespace lockup
