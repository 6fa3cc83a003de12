// Time of day in seconds, the countdown that waits against a limit, and the
// non-waiting key poll that every wait of the game is made of. No wait spins:
// between its looks at the keyboard and the clock a wait sleeps until a key
// comes or the next display of the time left is due.
#pragma once

#include <cstdint>

namespace lockup {

// hour * 3600 + minute * 60 + second (in 32-bit integers) plus hundredths / 100.
float SecondsOfDay(int32_t hour, int32_t minute, int32_t second, int32_t hundredths);
// Splits t into whole hours, minutes and seconds (each truncated toward zero);
// t keeps only its fraction.
void SplitSeconds(float& t, int32_t& hours, int32_t& minutes, int32_t& seconds);
// Looks once for a key, without waiting. Ctrl-C ends the run with "^C"; a
// failed read with "Error number KDX04; STOP". `key` is left unchanged when
// no key came.
void PollKey(bool& key_struck, char& key);
// Waits until `limit_seconds` have passed (key_struck false, key NUL) or, when
// `poll_keys`, until a key comes (key_struck true, key the key). When
// `show_remaining`, writes the time left as "MM:SS)" at (row, column) in the
// current colours: at once, then at each whole second of the wait, the limit
// less the whole seconds gone; the field is cut at the screen's right edge.
// The wait is measured on the steady clock, not the time of day. Without `poll_keys` keys stay
// unread for the next poll. A limit of zero or less returns at once.
void Countdown(float limit_seconds, bool show_remaining, bool poll_keys, bool& key_struck,
               char& key, int32_t row, int32_t column);
// PollKey until a key comes; returns it.
char WaitForKey();

}  // namespace lockup
