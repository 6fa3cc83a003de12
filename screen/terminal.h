// The platform services the game draws on: a PC-style text screen of 80 x 25
// cells in the 16 PC colours, scrolling console lines sharing that screen,
// a keyboard read that never waits, the time of day, and the one stop path.
//
// This header is implemented three times and the linker picks one:
//   terminal_ncurses.cpp  - the real terminal (the game itself);
//   terminal_stdio.cpp    - plain standard output (the `ladder` command);
//   terminal_scripted.cpp - an in-memory screen, a key script and a virtual
//                           clock (every test).
// No other code of the game talks to curses, signals or the clock.
#pragma once

#include <cstdint>
#include <string_view>

#include "words/program_stops.h"

namespace lockup {

constexpr int32_t kScreenRows = 25;
constexpr int32_t kScreenColumns = 80;

// PC text colours by their PC numbers.
enum PcColour : int32_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGray = 7,
  kDarkGray = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

enum class TextMode { kColour, kMonochrome };

// The character the board writes for the arrow mark. The terminal shows it as
// a left-arrow glyph (code 27 is a control character on today's terminals).
constexpr char kArrowCharacter = 27;

struct ClockReading {
  int16_t hour;  // 0 to 23
  int16_t minute;
  int16_t second;
  int16_t hundredths;
};

// Asks for an 80 x 25 text mode. Colour succeeds on a terminal with colours,
// monochrome on one without; both fail on a window that is too small or when
// standard input or output is not a terminal.
bool SetTextMode(TextMode mode);
// One line saying what the text mode needs and what was found; meaningful
// after SetTextMode failed.
std::string_view TextModeProblem();

void ClearScreen();                                 // every cell blank on background 0
void SetTextPosition(int32_t row, int32_t column);  // both from 1
void SetTextColour(int32_t colour);
void SetBackgroundColour(int32_t colour);
// Writes UTF-8 text from the text position in the current colours, one cell a
// character; a write that reaches column 80 goes on at column 1 of the next
// row. Nothing is written past the bottom-right cell.
void WriteText(std::string_view text);

// Console lines, scrolling on the same screen.
void WriteLine(std::string_view text);
// One typed line without its line end, echoed while typed (UTF-8, at most
// `capacity` bytes kept). Ctrl-C ends the run as at a key read.
int32_t ReadLine(char* buffer, int32_t capacity);
void Bell();
// Puts what has been drawn on the terminal now, for a screen shown before a
// long computation rather than a wait.
void ShowScreenNow();

// A waiting character code (1 to 127), or 0 when none is waiting; never waits
// and never echoes. Enter comes as 13 and Backspace as 8, a character beyond
// ASCII (a letter of another script) as '?'. Keys that are not characters
// (cursor and function keys, mouse and resize events), an escape sequence
// typed or pasted at once (a lone Escape is key 27) and a malformed UTF-8
// byte are not reported at all. `failed` is set when the keyboard could not be
// read; a terminal that has gone away ends the run as SIGHUP instead. Ours: on
// the real terminal a Ctrl-C among the keys waiting ends the run at once, before
// the keys ahead of it are answered.
int32_t ReadKeyNoWait(bool& failed);
constexpr int32_t kCtrlCKey = 3;  // the key code of Ctrl-C in raw mode

// The cursor keys Left and Right, reported (as these codes, beyond the
// characters) only while asked for: a replay steps with them; everywhere
// else they are not keys at all.
constexpr int32_t kLeftArrowKey = 0x101;
constexpr int32_t kRightArrowKey = 0x102;
void ReportArrowKeys(bool report);

// While muted, Bell() rings nothing (a replay rebuilding its game).
void MuteBells(bool muted);
bool BellsMuted();

// For long work that reads no keys (a word list read from a slow disk): ends
// the run as a wait would when Ctrl-C was struck (behind other keys too, on the
// real terminal) or a stop signal came, and otherwise returns at once, leaving
// any other key waiting.
void StopIfAsked();

// Local time of day to 1/100 s.
ClockReading ReadClock();
// Ours: the clock the waits are measured on, in milliseconds from a start of
// its own; it never steps with the time of day (a clock set, daylight saving
// time) and has no midnight. Sees to the screen and the signals as ReadClock.
int64_t ReadSteadyMilliseconds();

// The waits. Every loop that waits for the players sleeps in one of these
// between its looks at the keyboard and the clock, so that a game left open
// costs no processor time. Both may return early (after a window resize was
// drawn again, or a suspended game resumed); the caller then looks at the
// keyboard and the clock again. A stop signal ends the run from inside them.
constexpr int32_t kNoTimeLimit = -1;
// Sleeps until a key is waiting or `milliseconds` have passed (kNoTimeLimit:
// until a key comes). Returns at once when a key is already waiting.
void SleepUntilKey(int32_t milliseconds);
// Sleeps for `milliseconds` whatever keys come; they stay unread.
void SleepIgnoringKeys(int32_t milliseconds);

// StopProgram, the one way out, and the exit statuses are declared in
// words/program_stops.h, below every folder; each terminal implements it.

// Ours: lets `milliseconds` pass, dropping the keys waiting and those struck
// meanwhile, so that keys meant for one screen answer nothing of the next. A
// Ctrl-C among them ends the run as at a key read.
void DropKeysFor(int32_t milliseconds);

}  // namespace lockup
