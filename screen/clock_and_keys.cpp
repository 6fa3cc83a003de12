#include "screen/clock_and_keys.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "screen/terminal.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

constexpr float kSecondsPerDay = 86400.0f;
// More than a day: the first pass of a countdown always shows the time.
constexpr float kNothingShownYet = 86401.0f;
constexpr int32_t kTimeFieldCharacters = 6;

float SecondsNow() {
  const ClockReading clock = ReadClock();
  return SecondsOfDay(clock.hour, clock.minute, clock.second, clock.hundredths);
}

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

// Whole milliseconds, rounded up, of a wait of `seconds`: at least one, and at
// most a day (a typed limit can be far longer than an int32 of milliseconds).
int32_t MillisecondsToWait(float seconds) {
  if (!(seconds < kSecondsPerDay)) return static_cast<int32_t>(kSecondsPerDay) * 1000;
  const auto milliseconds = static_cast<int32_t>(std::ceil(seconds * 1000.0f));
  return milliseconds < 1 ? 1 : milliseconds;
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

void Countdown(float limit_seconds, bool show_remaining, bool poll_keys, bool& key_struck,
               char& key, int32_t row, int32_t column) {
  key_struck = false;
  key = '\0';
  if (limit_seconds <= 0.0f) return;
  float previous_shown = kNothingShownYet;
  float start = SecondsNow();
  for (;;) {
    const float elapsed = SecondsNow() - start;
    // The clock passed midnight: this pass shows nothing, and from the next
    // one, straight after it, the elapsed time is right again.
    if (elapsed < 0.0f) {
      start -= kSecondsPerDay;
      continue;
    }
    if (elapsed >= limit_seconds) return;
    const float remaining = limit_seconds - elapsed;
    if (show_remaining && remaining - previous_shown <= -1.0f) {
      previous_shown = remaining;
      ShowTimeLeft(remaining, row, column);
    }
    if (poll_keys) {
      PollKey(key_struck, key);
      if (key_struck) return;
    }
    // Nothing changes before the time left has dropped by one more second (the
    // next display) or has run out, so the pass sleeps until then.
    float until_next = remaining;
    if (show_remaining) {
      const float until_display = remaining - (previous_shown - 1.0f);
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
