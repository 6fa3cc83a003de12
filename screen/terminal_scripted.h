// The scripted terminal that tests link instead of the real one: an in-memory
// 80 x 25 screen, a script of keystrokes (each available from a virtual time
// on), a virtual clock that only moves while the game pauses, a log of console
// lines, a count of bells, and stops captured as a ScriptedStop exception so
// that a test sees the stop's text and exit status.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen_grid.h"

namespace lockup {

// Thrown by StopProgram in tests; the game's own code never catches it.
struct ScriptedStop {
  std::string last_words;
  int status;
};

// Thrown when the game waits for a key or a line that the script no longer
// holds: the scenario expected the game to end earlier.
struct ScriptExhausted {
  std::string waiting_for;
};

// Forgets everything: blank screen, empty script and logs, both text modes
// accepted, clock at 10:00:00.00.
void ResetScriptedTerminal();

void AcceptTextModes(bool colour, bool monochrome);
void SetScriptedClock(int32_t hour, int32_t minute, int32_t second, int32_t hundredths);
// Virtual seconds since the last reset (the clock may have passed midnight).
double ScriptedSeconds();

// Keystrokes available at once (bytes; "\n" ends a typed line).
void ScriptKeys(std::string_view keys);
// Keystrokes that arrive `seconds` after the last reset.
void ScriptKeysAt(double seconds, std::string_view keys);
// The next keyboard read fails (after the keys already scripted).
void ScriptKeyboardFailure();
// Keystrokes still unread.
int32_t UnreadKeyCount();

// What the game is reading when the read hook is called.
enum class ScriptedRead { kKey, kLine };
// Called at the start of every keyboard read and line read, before the script
// is looked at, so that a test can script keys that depend on what the game
// shows, or look at the game between moves; called again by a line read that
// has taken every key scripted before the line's end (a pause in the typing,
// which ends an escape string still open, as the real terminal does). Cleared
// by a reset.
void SetReadHook(std::function<void(ScriptedRead)> hook);

const ScreenGrid& ScriptedScreen();
// Text of one screen row (1 to 25), trailing blanks removed.
std::string ScreenRow(int32_t row);
const ScreenCell& ScreenCellAt(int32_t row, int32_t column);
// Every console line written or typed, in order.
const std::vector<std::string>& ConsoleLines();
// Row 24 of every screen, taken when it is cleared or the program stops, and
// each time the game starts waiting for a key (trailing blanks removed, one
// entry a screen).
const std::vector<std::string>& MessageLog();
int32_t BellCount();

}  // namespace lockup
