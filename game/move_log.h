// The moves of the game as they were ruled, one entry a ruling, in the order
// they happened: what the record file, a replay and anyone watching the game
// read. The turn loop appends an entry where each move is ruled; a hint asked
// for is appended by whoever gave it. The table is fixed and guarded: once it
// is full, later entries are dropped and `full` says so.
#pragma once

#include <cstdint>

#include "game/move_letters.h"
#include "game/turn_outcome.h"
#include "words/word_types.h"

namespace lockup {

struct GameState;

constexpr int32_t kMoveLogCapacity = 1000;

// What a ruling did.
enum class MoveEffect : int32_t {
  kSaved,     // a Save stood
  kDeleted,   // a deletion stood and cut nobody off
  kCutOff,    // a deletion stood and cut off the players in cut_off_players
  kRefused,   // a deletion that would have knocked everybody out: undone, the turn lost
  kTurnLost,  // the word was refused (not a word, already saved or deleted): the turn lost
  kWon,       // a win claim (plain or with a Save) stood
  kLost,      // a win claim or a draw claim failed: the mover is out
  kDrew,      // a draw claim cut both players off
  kResigned,
  kTimedOut,  // the first key of the turn came too late; the same turn goes on
  kHint,      // advice asked for: `move` and `word` are what was advised
};

struct MoveLogEntry {
  int32_t turn = 0;    // from 1, counting every turn begun
  int32_t player = 0;  // the mover, numbered in the order of play
  Move move = Move::kNone;
  WordField word = BlankWord();  // the word of a word move or hint; blanks otherwise
  MoveEffect effect = MoveEffect::kSaved;
  uint32_t cut_off_players = 0;  // bit p set: player p was cut off by this move
  // How the turn ended; anything but kTurnPasses means this ruling ended the
  // game, and `winner` is who won it (0 for nobody).
  TurnOutcome outcome = TurnOutcome::kTurnPasses;
  int32_t winner = 0;
};

struct MoveLog {
  MoveLogEntry entries[kMoveLogCapacity] = {};
  int32_t count = 0;
  int32_t turns_begun = 0;
  bool full = false;  // an entry was dropped for want of room
};

// Appends the entry unless the table is full (then sets `full` and drops it).
void AppendToMoveLog(MoveLog& log, const MoveLogEntry& entry);

// Entries of the turn in play (made with the turn loop, game/turn_play.cpp).
// The first key of the current turn came too late (the turn goes on).
void LogTimeOut(GameState& game);

// A hint given to the player now to move, as an entry of the current turn.
void LogHint(GameState& game, Move move, const WordField& word);

}  // namespace lockup
