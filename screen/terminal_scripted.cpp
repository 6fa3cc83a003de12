#include "screen/terminal_scripted.h"

#include <cmath>
#include <deque>
#include <utility>

#include "screen/terminal.h"
#include "screen/text_cells.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

constexpr int32_t kEscapeKey = 27;
constexpr int64_t kHundredthsPerDay = 24LL * 60 * 60 * 100;
// A line read calls the read hook again at most this often when the keys run
// out before the line's end.
constexpr int32_t kMostPausesInALine = 16;
// A wait with nothing left in the script gives up after this much virtual time.
constexpr int64_t kIdleLimitHundredths = 4LL * 60 * 60 * 100;

struct ScriptedKey {
  int64_t available_at;  // virtual hundredths since reset
  int32_t code;          // -1: the read fails
};

struct ScriptedTerminal {
  ScreenGrid grid;
  std::deque<ScriptedKey> keys;
  bool colour_mode_accepted = true;
  bool monochrome_mode_accepted = true;
  int64_t clock_at_reset = 10LL * 60 * 60 * 100;
  int64_t elapsed = 0;  // hundredths since reset
  int64_t idle_since = 0;
  bool drawn_since_snapshot = false;
  std::vector<std::string> console_lines;
  std::vector<std::string> message_log;
  int32_t bells = 0;
  std::function<void(ScriptedRead)> read_hook;
};

ScriptedTerminal& Terminal() {
  static ScriptedTerminal terminal;
  return terminal;
}

std::string Trimmed(std::string text) {
  const auto end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

// The message line of the screen on show, once per screen drawn.
void SnapshotMessageLine() {
  auto& terminal = Terminal();
  if (!terminal.drawn_since_snapshot) return;
  terminal.drawn_since_snapshot = false;
  terminal.message_log.push_back(Trimmed(GridRowText(terminal.grid, 24)));
}

void CheckIdle(std::string_view waiting_for) {
  auto& terminal = Terminal();
  if (terminal.keys.empty() && terminal.elapsed - terminal.idle_since > kIdleLimitHundredths) {
    throw ScriptExhausted{std::string(waiting_for)};
  }
}

// The virtual clock moves in hundredths: a wait takes at least one.
int64_t HundredthsOfWait(int32_t milliseconds) {
  return milliseconds <= 10 ? 1 : (milliseconds + 9) / 10;
}

// Just past an Escape of a typed line: drops the rest of the sequence it
// begins among the keys available now.
void SkipScriptedEscapeSequence() {
  auto& terminal = Terminal();
  constexpr size_t kLongestLook = 512;
  std::string following;
  for (const ScriptedKey& key : terminal.keys) {
    if (key.available_at > terminal.elapsed || key.code < 0 || following.size() >= kLongestLook) {
      break;
    }
    following += static_cast<char>(key.code);
  }
  for (int32_t k = PastEscapeSequence(following, 0); k > 0; --k) terminal.keys.pop_front();
}

}  // namespace

void ResetScriptedTerminal() {
  Terminal() = ScriptedTerminal{};
  SetStopHook(nullptr, nullptr);
  MuteBells(false);
}

void AcceptTextModes(bool colour, bool monochrome) {
  Terminal().colour_mode_accepted = colour;
  Terminal().monochrome_mode_accepted = monochrome;
}

void SetScriptedClock(int32_t hour, int32_t minute, int32_t second, int32_t hundredths) {
  auto& terminal = Terminal();
  const int64_t wanted = ((hour * 60LL + minute) * 60 + second) * 100 + hundredths;
  terminal.clock_at_reset = wanted - terminal.elapsed;
}

double ScriptedSeconds() {
  return static_cast<double>(Terminal().elapsed) / 100.0;
}

void ScriptKeys(std::string_view keys) {
  ScriptKeysAt(0.0, keys);
}

void ScriptKeysAt(double seconds, std::string_view keys) {
  const auto at = static_cast<int64_t>(std::llround(seconds * 100.0));
  for (const char key : keys) {
    Terminal().keys.push_back({at, static_cast<unsigned char>(key)});
  }
}

void ScriptKeyboardFailure() {
  Terminal().keys.push_back({0, -1});
}

int32_t UnreadKeyCount() {
  return static_cast<int32_t>(Terminal().keys.size());
}

void SetReadHook(std::function<void(ScriptedRead)> hook) {
  Terminal().read_hook = std::move(hook);
}

const ScreenGrid& ScriptedScreen() {
  return Terminal().grid;
}

std::string ScreenRow(int32_t row) {
  return Trimmed(GridRowText(Terminal().grid, row));
}

const ScreenCell& ScreenCellAt(int32_t row, int32_t column) {
  return Terminal().grid.cells[row - 1][column - 1];
}

const std::vector<std::string>& ConsoleLines() {
  return Terminal().console_lines;
}
const std::vector<std::string>& MessageLog() {
  return Terminal().message_log;
}
int32_t BellCount() {
  return Terminal().bells;
}

// The terminal services, scripted.

bool SetTextMode(TextMode mode) {
  return mode == TextMode::kColour ? Terminal().colour_mode_accepted
                                   : Terminal().monochrome_mode_accepted;
}

std::string_view TextModeProblem() {
  return "The scripted terminal was told to refuse both text modes.";
}

void ClearScreen() {
  auto& terminal = Terminal();
  SnapshotMessageLine();
  ClearGrid(terminal.grid);
}

void SetTextPosition(int32_t row, int32_t column) {
  MoveGridCursor(Terminal().grid, row, column);
}

void SetTextColour(int32_t colour) {
  Terminal().grid.text_colour = static_cast<int8_t>(colour);
}

void SetBackgroundColour(int32_t colour) {
  Terminal().grid.background = static_cast<int8_t>(colour);
}

void WriteText(std::string_view text) {
  Terminal().drawn_since_snapshot = true;
  WriteGridText(Terminal().grid, text);
}

void WriteLine(std::string_view text) {
  Terminal().console_lines.emplace_back(text);
  WriteGridLine(Terminal().grid, text);
}

int32_t ReadLine(char* buffer, int32_t capacity) {
  auto& terminal = Terminal();
  if (terminal.read_hook) terminal.read_hook(ScriptedRead::kLine);
  std::string line;
  int32_t pauses = 0;
  bool key_taken = false;
  for (;;) {
    // Every key scripted has been taken and the line goes on: the pause in
    // which the real terminal ends an escape string still open, and in which
    // the typist may type more.
    if (terminal.keys.empty() && key_taken && terminal.read_hook && pauses < kMostPausesInALine) {
      ++pauses;
      terminal.read_hook(ScriptedRead::kLine);
    }
    if (terminal.keys.empty()) throw ScriptExhausted{"a typed line"};
    key_taken = true;
    const ScriptedKey key = terminal.keys.front();
    terminal.keys.pop_front();
    if (key.available_at > terminal.elapsed) terminal.elapsed = key.available_at;
    terminal.idle_since = terminal.elapsed;
    if (key.code < 0) StopInternalError(kStopKeyboardFailed);
    if (key.code == kCtrlCKey) StopCtrlC();
    if (key.code == '\n' || key.code == '\r') break;
    // Editing as on the real terminal: an escape sequence typed at once is
    // dropped whole, Backspace takes back a character, other control keys are
    // not part of the line.
    if (key.code == kEscapeKey) {
      SkipScriptedEscapeSequence();
      continue;
    }
    if (key.code == 8 || key.code == 127) {
      while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) {
        line.pop_back();
      }
      if (!line.empty()) line.pop_back();
      continue;
    }
    if (key.code >= ' ') line += static_cast<char>(key.code);
  }
  terminal.console_lines.push_back(line);
  WriteGridLine(terminal.grid, line);
  const int32_t kept = BytesOfWholeCharacters(line, capacity);
  line.copy(buffer, static_cast<size_t>(kept));
  return kept;
}

void ReportArrowKeys(bool) {}

void Bell() {
  if (BellsMuted()) return;
  ++Terminal().bells;
}

int32_t ReadKeyNoWait(bool& failed) {
  auto& terminal = Terminal();
  if (terminal.read_hook) terminal.read_hook(ScriptedRead::kKey);
  SnapshotMessageLine();
  failed = false;
  CheckIdle("a key");
  if (terminal.keys.empty() || terminal.keys.front().available_at > terminal.elapsed) return 0;
  const ScriptedKey key = terminal.keys.front();
  terminal.keys.pop_front();
  terminal.idle_since = terminal.elapsed;
  if (key.code < 0) {
    failed = true;
    return 0;
  }
  return key.code;
}

// A Ctrl-C first in the script, available now, stops as at a key read.
void StopIfAsked() {
  const auto& terminal = Terminal();
  if (terminal.keys.empty() || terminal.keys.front().available_at > terminal.elapsed) return;
  if (terminal.keys.front().code == kCtrlCKey) StopCtrlC();
}

ClockReading ReadClock() {
  const auto& terminal = Terminal();
  int64_t now = (terminal.clock_at_reset + terminal.elapsed) % kHundredthsPerDay;
  if (now < 0) now += kHundredthsPerDay;
  ClockReading reading{};
  reading.hundredths = static_cast<int16_t>(now % 100);
  reading.second = static_cast<int16_t>(now / 100 % 60);
  reading.minute = static_cast<int16_t>(now / 6000 % 60);
  reading.hour = static_cast<int16_t>(now / 360000);
  return reading;
}

int64_t ReadSteadyMilliseconds() {
  return Terminal().elapsed * 10;
}

void ShowScreenNow() {
  SnapshotMessageLine();
}

void SleepUntilKey(int32_t milliseconds) {
  auto& terminal = Terminal();
  SnapshotMessageLine();
  if (!terminal.keys.empty() && terminal.keys.front().available_at <= terminal.elapsed) return;
  int64_t wake_at = terminal.elapsed + HundredthsOfWait(milliseconds);
  if (milliseconds < 0) wake_at = terminal.idle_since + kIdleLimitHundredths + 1;
  if (!terminal.keys.empty() && terminal.keys.front().available_at < wake_at) {
    wake_at = terminal.keys.front().available_at;
  }
  terminal.elapsed = wake_at;
  CheckIdle("a key");
}

void SleepIgnoringKeys(int32_t milliseconds) {
  auto& terminal = Terminal();
  SnapshotMessageLine();
  terminal.elapsed += HundredthsOfWait(milliseconds);
  CheckIdle("the end of a pause");
}

void StopProgram(std::string_view last_words, int status) {
  SnapshotMessageLine();
  RunStopHook(status);
  throw ScriptedStop{std::string(last_words), status};
}

// The time passes at once, and every key available by its end is dropped. The
// read hook is not called: a hook that scripts a key whenever none is waiting
// would feed the drop for ever.
void DropKeysFor(int32_t milliseconds) {
  auto& terminal = Terminal();
  SnapshotMessageLine();
  terminal.elapsed += HundredthsOfWait(milliseconds);
  while (!terminal.keys.empty() && terminal.keys.front().available_at <= terminal.elapsed) {
    const ScriptedKey key = terminal.keys.front();
    terminal.keys.pop_front();
    terminal.idle_since = terminal.elapsed;
    if (key.code < 0) StopInternalError(kStopKeyboardFailed);
    if (key.code == kCtrlCKey) StopCtrlC();
  }
}

}  // namespace lockup
