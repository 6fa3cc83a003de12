// The terminal over plain standard input and output, for the command-line
// tools: console lines go to standard output (a stop's text for an error to
// standard error), typed lines come from standard input, and there is no text screen (asking for
// one fails) and no keyboard (no key is ever waiting).
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "screen/local_clock.h"
#include "screen/terminal.h"
#include "screen/text_cells.h"

namespace lockup {

bool SetTextMode(TextMode) {
  return false;
}

std::string_view TextModeProblem() {
  return "This command writes plain lines and has no text screen.";
}

void ClearScreen() {}
void SetTextPosition(int32_t, int32_t) {}
void SetTextColour(int32_t) {}
void SetBackgroundColour(int32_t) {}
void WriteText(std::string_view) {}

void WriteLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

int32_t ReadLine(char* buffer, int32_t capacity) {
  // One byte past the capacity tells whether the cut falls inside a character;
  // the rest of a longer line is read past.
  std::string line;
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    if (static_cast<int32_t>(line.size()) <= capacity) line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const int32_t kept = BytesOfWholeCharacters(line, capacity);
  line.copy(buffer, static_cast<size_t>(kept));
  return kept;
}

void ReportArrowKeys(bool) {}

void Bell() {
  if (BellsMuted()) return;
  std::fputc('\a', stdout);
}

int32_t ReadKeyNoWait(bool& failed) {
  failed = false;
  return 0;
}

// The tools catch no signal: Ctrl-C and the others end them at once.
void StopIfAsked() {}

ClockReading ReadClock() {
  return LocalClockReading();
}

int64_t ReadSteadyMilliseconds() {
  return MonotonicMilliseconds();
}

void ShowScreenNow() {
  std::fflush(stdout);
}

// Nothing is ever typed here, so both waits only let the time pass.
void SleepUntilKey(int32_t milliseconds) {
  SleepIgnoringKeys(milliseconds < 0 ? 1000 : milliseconds);
}

void SleepIgnoringKeys(int32_t milliseconds) {
  const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  nanosleep(&pause, nullptr);
}

// A stop for an error says so on standard error, away from the answers.
void StopProgram(std::string_view last_words, int status) {
  std::fflush(stdout);
  std::FILE* out = status == kExitNormal ? stdout : stderr;
  std::fwrite(last_words.data(), 1, last_words.size(), out);
  std::fputc('\n', out);
  RunStopHook(status);
  std::fflush(stdout);
  std::exit(status);
}

// Nothing is ever typed here.
void DropKeysFor(int32_t milliseconds) {
  SleepIgnoringKeys(milliseconds);
}

}  // namespace lockup
