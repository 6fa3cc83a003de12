// Time of day in seconds, the countdown that waits against a limit, and the
// non-waiting key poll that every wait of the game is made of.
#pragma once

#include <cstdint>

namespace lockup {

// hour * 3600 + minute * 60 + second (in 32-bit integers) plus hundredths / 100.
float SecondsOfDay(int32_t hour, int32_t minute, int32_t second, int32_t hundredths);
// Splits t into whole hours, minutes and seconds; t keeps only its fraction.
void SplitSeconds(float& t, int32_t& hours, int32_t& minutes, int32_t& seconds);
// Looks once for a key. Ctrl-C ends the run with "^C"; a failed read with
// "Error number KDX04; STOP". `key` is left unchanged when no key came.
void PollKey(bool& key_struck, char& key);
// Waits until `limit_seconds` have passed or, when `poll_keys`, a key comes;
// when `show_remaining`, writes the time left as "MM:SS)" at (row, column)
// once a second.
void Countdown(float limit_seconds, bool show_remaining, bool poll_keys, bool& key_struck,
               char& key, int32_t row, int32_t column);
// PollKey until a key comes.
char WaitForKey();

}  // namespace lockup
