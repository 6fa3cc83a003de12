// How the program ends: its exit statuses, its internal error numbers and the
// stop routines every folder calls. Declarations only: the stops are
// implemented once per terminal (screen/terminal_*.cpp and
// screen/terminal_stops.cpp) and the linker picks the one the program links,
// so that the solver and the word lists can stop the run without depending on
// the screen.
#pragma once

#include <cstdint>
#include <string_view>

namespace lockup {

// Exit statuses of the program. Ours: a failure never ends with 0.
constexpr int kExitNormal = 0;
constexpr int kExitError = 1;         // display, word list, internal limits
constexpr int kExitUsage = 2;         // wrong arguments on the command line
constexpr int kExitCtrlC = 130;       // Ctrl-C struck at a key read
constexpr int kExitSignalBase = 128;  // plus the signal's number

// Every internal error number, shown as "Error number KDXnn; STOP" with the
// two digits; each names the limit that was reached.
enum InternalError : int32_t {
  kStopVisitedFull = 1,       // KDX01 a side's visited list would overflow
  kStopMeetingLost = 2,       // KDX02 the meeting word is on no open path
  kStopFrontierFull = 3,      // KDX03 one expansion would fill its last row
  kStopKeyboardFailed = 4,    // KDX04 the keyboard could not be read
  kStopOtherSideFull = 5,     // KDX05 more open paths than rows
  kStopVisitedEmpty = 6,      // KDX06 a lookup in an empty visited list
  kStopCandidatesFull = 7,    // KDX07 one head word has over 150 neighbours
  kStopLayoutDoesNotFit = 8,  // KDX08 the board's columns do not fit the screen
};

// The one way out of the program: leaves full-screen mode, leaves the last
// screen and then `last_words` readable, and ends the process with `status`.
[[noreturn]] void StopProgram(std::string_view last_words, int status);

// "^C": the player struck Ctrl-C at a key or line read.
[[noreturn]] void StopCtrlC();
// "Stop - Program terminated." after a message of the caller's own.
[[noreturn]] void StopTerminated();
// "Error number KDXnn; STOP": an internal limit of the program was reached.
[[noreturn]] void StopInternalError(InternalError number);

// Why the program stopped, for whoever must finish something first (the game
// writes its record).
enum class StopCause { kNormal, kCtrlC, kTerminated, kHangup, kError };

// One hook the program may register: each terminal's StopProgram calls it
// once, after the screen and the last words are left and before the process
// ends. A hook of nullptr removes it. The hook must not stop the program.
using StopHook = void (*)(StopCause cause, void* context);
void SetStopHook(StopHook hook, void* context);
// For the terminals' StopProgram: runs the hook (once) with the cause the
// exit status names.
void RunStopHook(int status);

// Writes the console line "BAILING OUT": a word search was asked to start
// beyond the end of its list; the search then reports not found.
void NoteBailingOut();

}  // namespace lockup
