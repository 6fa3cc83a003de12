// Whole games on the scripted terminal, played by a seeded random player that
// reads the screen and answers every question: mostly sensible moves with
// real words, some nonsense keys. After every answer the game state's
// invariants are checked (game_invariants.h); a game must end with
// "Game over; thank you." or with the stop it was set up for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lockup::testing {

// How a game is meant to end.
enum class PlannedEnd {
  kPlayedOut,        // "Game over; thank you."
  kCtrlC,            // Ctrl-C struck at some question: "^C"
  kKeyboardFailure,  // a keyboard read fails: "Error number KDX04; STOP"
  kNoTextMode,       // both text modes refused
  kWordListMissing,  // no list file in the current directory
};

struct SoakGame {
  uint64_t seed = 0;         // of the player's choices
  int32_t player_count = 1;  // 1 to 9
  int32_t word_length = 3;   // 3 to 5
  char display = 'c';        // 'c' colour, 'b' gray, 'm' monochrome
  bool time_limit = false;
  std::string study_minutes;  // as typed, with a time limit
  std::string turn_minutes;
  std::string list_directory;  // holding words.3le .. words.5le
  PlannedEnd planned_end = PlannedEnd::kPlayedOut;
  int32_t end_at_answer = 0;     // for kCtrlC and kKeyboardFailure
  int32_t clock_hundredths = 0;  // the scripted clock at the start, from midnight
  // Long games that fill the lists: Saves and Deletes of words off the
  // ladders, no claims.
  bool marathon = false;
  // Computer seats: how many of the players the computer plays, and how
  // well ('e', 'm' or 'h'); or a game of computers alone to watch, their
  // strengths mixed. With a pace, the soak strikes a key now and then during
  // a computer's turn, which must skip its pauses and never count as a move.
  int32_t computers = 0;
  char strength = 'e';
  bool watch = false;
  float computer_pace = 0.0f;
};

// The settings of game `index` of a run: the same run seed and index always
// give the same game. One list directory of `list_directories` is drawn.
SoakGame DrawSoakGame(uint64_t run_seed, int64_t index, const std::string* list_directories,
                      int32_t list_directory_count, const std::string& empty_directory);

struct SoakOutcome {
  bool passed = false;
  std::string ending;   // how the game ended
  std::string failure;  // what went wrong, when not passed
  int32_t answers = 0;  // questions answered
  int32_t turns = 0;    // turns begun by people
  int32_t computer_moves = 0;
  // Which of the game's notable moments (SoakMoments) came up.
  std::vector<std::string> moments;
};

// Pieces of messages that show which rules a game went through.
const std::vector<std::string>& SoakMoments();

// Plays the game through the whole program on the scripted terminal; changes
// the current directory to the game's list directory.
SoakOutcome PlaySoakGame(const SoakGame& settings);

// One line naming the settings, to repeat a failed game.
std::string Describe(const SoakGame& settings);

}  // namespace lockup::testing
