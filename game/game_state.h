// All data of the one game, owned by the game driver for the whole run.
//
// How a run goes. main() makes one GameState and hands it to RunGame
// (game/game_driver.cpp), which goes through the phases in order, one file of
// game/ each: the display probe and the setup questions (setup_dialog), the
// word list (list_setup, over words/word_list_file), the puzzles
// (puzzle_picking), then turns (turn_play: move_entry, move_checks, deletion,
// win_claim, settle_after_move) until one decides the game, and the reports
// (solution_reports). Every routine takes the GameState and changes it in
// place; nothing of the game lives anywhere else. What lasts only one call
// is passed, not kept here: a turn's move goes from phase to phase as a
// TurnMove (game/turn_move.h), a board wait returns the key it read.
//
// Who owns what. The game owns every list, ladder and message here, the
// random generator and the solver's tables and workspace (solver/ keeps
// nothing between calls). The board and the title pages get values of their
// own, built by game/board_messages.cpp; screen/ never sees a GameState. The
// computer players (computer/) likewise get a ComputerPosition, built by
// game/position_for_computer.cpp, and answer with a move that
// game/computer_turn.cpp types on the board. Layers run one way: game/ ->
// computer/, solver/, screen/, words/; computer/ -> solver/, words/; solver/
// and screen/ -> words/ (checked by tools/check-layers.sh).
//
// Numbering. Players are numbered 1 to `player_count` in the order of play;
// slot 0 of `players` is unused so the numbers read as they do in play. Word
// lists keep positions from 1 as well, stored from index 0: entry k is
// element [k - 1]. Every capacity is fixed and guarded where entries are
// added.
//
// The terminal is chosen at link time: screen/terminal.h is implemented by
// terminal_ncurses.cpp (the game), terminal_stdio.cpp (the `ladder` tool) and
// terminal_scripted.cpp (every test), and each program links exactly one.
//
// How a stop travels. Any layer ends the run by calling a stop of
// words/program_stops.h (StopProgram, StopTerminated, StopInternalError with
// its KDX number, StopCtrlC); the linked terminal leaves full-screen mode,
// leaves the last screen and the stop's words readable and exits with the
// status. The scripted terminal throws a ScriptedStop instead, which only the
// tests catch: no game routine returns after a stop, and none catches one.
//
// Departures from the original design are marked "Ours:" where they are made
// (README.md, "Building and testing").
#pragma once

#include <cstdint>

#include "game/move_log.h"
#include "game/record_keeping.h"
#include "game/supplied_moves.h"
#include "screen/terminal.h"
#include "solver/search_workspace.h"
#include "words/random_numbers.h"
#include "words/word_types.h"

namespace lockup {

// Computer players (computer/computer_player.h): the strength a computer seat
// plays at, and the scratch it thinks in, owned by whoever runs the game.
enum class ComputerStrength : int32_t;
struct ComputerWorkspace;

constexpr int32_t kMaxPlayers = 9;
static_assert(kRecordSeats == kMaxPlayers + 1);
constexpr int32_t kNameCharacters = 10;
constexpr int32_t kNameBytes = 4 * kNameCharacters;  // UTF-8, whole characters only
constexpr int32_t kSaveListCapacity = 60;            // including start and target word
constexpr int32_t kDeleteListCapacity = 60;
constexpr int32_t kSavedWordsCapacity = 150;
constexpr int32_t kDeletedWordsCapacity = 150;
constexpr int32_t kMessageCharacters = 80;
constexpr int32_t kMessageBytes = 4 * kMessageCharacters;

// Which list entry the board marks with the arrow.
constexpr int32_t kMarkNone = 0;
constexpr int32_t kMarkSaveList = +1;
constexpr int32_t kMarkDeleteList = -1;

struct LastMoveMark {
  int32_t player = 0;
  int32_t list_kind = kMarkNone;
  int32_t index = 0;
};

struct PlayerRecord {
  char name[kNameBytes] = {};  // UTF-8, `name_length` bytes in use, at most 10 characters
  int32_t name_length = 0;
  WordField target_word = BlankWord();
  bool in_game = true;
  bool self_out = false;
  bool on_ladder_hit = false;
  bool cut_off_untold = false;  // cut off by the last deletion, not yet told
  bool ladder_shown = false;
  bool is_computer = false;  // the game plays this seat itself
  int32_t turns_taken = 0;   // Ours: for the summaries after the end
  ComputerStrength strength{};
  bool moves_supplied = false;                  // a computer seat whose moves come from move_supply
  WordField save_list[kSaveListCapacity] = {};  // entry k at [k - 1]
  int32_t save_count = 0;
  WordField delete_list[kDeleteListCapacity] = {};
  int32_t delete_count = 0;
  LadderText ladder = {};
  int32_t ladder_length = 0;
  LadderText dealt_ladder = {};  // the shortest ladder when the puzzles were dealt
  int32_t dealt_ladder_length = 0;
  LadderText backup_ladder = {};
  int32_t backup_ladder_length = 0;
};

// The keys a computer types on its turn: the move letter, the word of a word
// move and the yes of the confirmation, struck one by one as the turn's
// prompts ask for them.
constexpr int32_t kComputerKeysCapacity = 8;
struct ComputerTurn {
  bool typing = false;          // between the computer's prompt and its confirmation
  bool pauses_skipped = false;  // a key was struck during this turn
  int32_t moves_chosen = 0;     // this turn, for the one that was sent back
  char keys[kComputerKeysCapacity] = {};
  int32_t key_count = 0;
  int32_t next_key = 0;
};

struct GameState {
  // The text mode the screen accepted (colour also serves gray scales), and
  // whether the players answered C (true colours) rather than B (gray
  // scales) to the display question; a monochrome screen is not asked.
  TextMode display_kind = TextMode::kColour;
  bool answered_colour = true;

  int32_t player_count = 0;
  int32_t word_length = 0;
  bool time_limit_on = false;
  float study_seconds = 0.0f;
  float turn_seconds = 0.0f;

  PoolEntry word_list[kWordListCapacity] = {};  // the dictionary, later the live word pool
  int32_t word_count = 0;

  WordField start_word = BlankWord();
  PlayerRecord players[kMaxPlayers + 1] = {};  // players[1] .. players[player_count]

  WordField saved_words[kSavedWordsCapacity] = {};  // kept sorted
  int32_t saved_count = 0;
  WordField deleted_words[kDeletedWordsCapacity] = {};  // kept sorted
  int32_t deleted_count = 0;

  int32_t players_left = 0;
  int32_t current_player = 0;
  LadderText claim_ladder = {};
  int32_t claim_ladder_length = 0;

  char board_message[kMessageBytes] = {};  // UTF-8, at most 80 characters
  int32_t board_message_length = 0;        // bytes in use
  LastMoveMark last_move_mark;
  bool board_hidden = false;  // a replay rebuilding its game: no board drawn, nothing waited for

  // Computer seats: how long each step of a computer's turn stays on the
  // board (0 for no pauses), its turn in progress, and its workspace, which
  // must be set before a computer moves.
  float computer_pace_seconds = 0.5f;
  ComputerTurn computer_turn;
  // Ours: set as a computer's turn ends; the next key wait of a person's then
  // drops the keys struck until a short grace after it has been drawn.
  bool keys_after_computer_turn = false;
  ComputerWorkspace* computer_workspace = nullptr;
  MoveSupply move_supply;  // for the seats whose moves_supplied is set

  SearchWorkspace search_workspace;  // the game's own searches, one at a time
  MoveLog move_log;                  // every ruling of this game's turns, in order
  RecordKeeping records;             // for this game's record file
  uint32_t deal_seed = 0;            // what `random` was seeded with, to replay the deal
  RandomSource random;               // every draw of the game: the order of play, the puzzles
};

}  // namespace lockup
