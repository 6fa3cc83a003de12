#include "screen/clock_and_keys.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "screen/terminal.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

constexpr int32_t kTimeFieldCharacters = 6;

// "MM:SS)" of the time left; whole hours are not shown.
void ShowTimeLeft(float remaining, int32_t row, int32_t column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return;
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  SplitSeconds(remaining, hours, minutes, seconds);
  char field[16];
  std::snprintf(field, sizeof field, "%02d:%02d)", static_cast<int>(minutes % 100),
                static_cast<int>(seconds % 100));
  int32_t fits = kScreenColumns - column + 1;
  if (fits > kTimeFieldCharacters) fits = kTimeFieldCharacters;
  SetTextPosition(row, column);
  WriteText(std::string_view(field, static_cast<size_t>(fits)));
}

// Whole milliseconds, rounded up, of a wait: at least one, and at most a day
// (a typed limit can be far longer than an int32 of milliseconds).
int32_t MillisecondsToWait(double milliseconds) {
  constexpr double kDay = 86400.0 * 1000.0;
  if (!(milliseconds < kDay)) return static_cast<int32_t>(kDay);
  const auto whole = static_cast<int32_t>(std::ceil(milliseconds));
  return whole < 1 ? 1 : whole;
}

}  // namespace

float SecondsOfDay(int32_t hour, int32_t minute, int32_t second, int32_t hundredths) {
  const int32_t whole = hour * 3600 + minute * 60 + second;
  return static_cast<float>(whole) + static_cast<float>(hundredths) * 0.01f;
}

void SplitSeconds(float& t, int32_t& hours, int32_t& minutes, int32_t& seconds) {
  // Times of millions of minutes can be typed; keep the integer parts in range.
  constexpr float kLongest = 2.0e9f;
  if (!(t < kLongest)) t = kLongest;
  if (!(t > -kLongest)) t = -kLongest;
  hours = static_cast<int32_t>(t) / 3600;
  t -= static_cast<float>(hours * 3600);
  minutes = static_cast<int32_t>(t) / 60;
  t -= static_cast<float>(minutes * 60);
  seconds = static_cast<int32_t>(t);
  t -= static_cast<float>(seconds);
}

void PollKey(bool& key_struck, char& key) {
  bool failed = false;
  const int32_t code = ReadKeyNoWait(failed);
  if (failed) StopInternalError(kStopKeyboardFailed);
  if (code == 0) {
    key_struck = false;
    return;
  }
  key_struck = true;
  key = static_cast<char>(code);
  if (code == kCtrlCKey) StopCtrlC();
}

// Ours: the wait is measured on the steady clock, which has no midnight and
// does not step with the time of day, and the time left is shown at each
// whole second of the wait, as the limit less the whole seconds gone: it
// steps down by exactly one at every display, where reading the time left
// off a clock of hundredths could skip a second (00:26) and then 00:24)).
void Countdown(float limit_seconds, bool show_remaining, bool poll_keys, bool& key_struck,
               char& key, int32_t row, int32_t column) {
  key_struck = false;
  key = '\0';
  if (limit_seconds <= 0.0f) return;
  const double limit_milliseconds = static_cast<double>(limit_seconds) * 1000.0;
  int64_t seconds_shown = -1;  // the whole seconds gone at the last display
  const int64_t start = ReadSteadyMilliseconds();
  for (;;) {
    const int64_t elapsed = ReadSteadyMilliseconds() - start;
    if (static_cast<double>(elapsed) >= limit_milliseconds) return;
    const int64_t seconds_gone = elapsed / 1000;
    if (show_remaining && seconds_gone != seconds_shown) {
      seconds_shown = seconds_gone;
      ShowTimeLeft(limit_seconds - static_cast<float>(seconds_gone), row, column);
    }
    if (poll_keys) {
      PollKey(key_struck, key);
      if (key_struck) return;
    }
    // Nothing changes before the next whole second (the next display) or the
    // end of the wait, so the pass sleeps until then.
    double until_next = limit_milliseconds - static_cast<double>(elapsed);
    if (show_remaining) {
      const auto until_display = static_cast<double>((seconds_gone + 1) * 1000 - elapsed);
      if (until_display < until_next) until_next = until_display;
    }
    const int32_t milliseconds = MillisecondsToWait(until_next);
    if (poll_keys) {
      SleepUntilKey(milliseconds);
    } else {
      SleepIgnoringKeys(milliseconds);
    }
  }
}

char WaitForKey() {
  bool key_struck = false;
  char key = '\0';
  for (PollKey(key_struck, key); !key_struck; PollKey(key_struck, key)) {
    SleepUntilKey(kNoTimeLimit);
  }
  return key;
}

}  // namespace lockup
