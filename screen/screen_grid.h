// The 80 x 25 text screen as cells of (character, text colour, background),
// with one cursor that positioned text and console lines share, as on the PC.
// Both real and scripted terminals keep one: the real one copies it to curses
// before every wait, the scripted one lets tests read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screen/terminal.h"

namespace lockup {

struct ScreenCell {
  char32_t character = U' ';
  int8_t text_colour = kLightGray;
  int8_t background = kBlack;
};

// Console lines are written in the console's own colours.
constexpr int8_t kConsoleTextColour = kLightGray;
constexpr int8_t kConsoleBackground = kBlack;

struct ScreenGrid {
  ScreenCell cells[kScreenRows][kScreenColumns];
  int32_t cursor_row = 1;     // 1 to 25
  int32_t cursor_column = 1;  // 1 to 81 (81: past the end of the row)
  int8_t text_colour = kLightGray;
  int8_t background = kBlack;
};

void ClearGrid(ScreenGrid& grid);
void MoveGridCursor(ScreenGrid& grid, int32_t row, int32_t column);
// Positioned text: wraps from column 80 to column 1 of the next row and stops
// at the bottom-right cell.
void WriteGridText(ScreenGrid& grid, std::string_view text);
// A console line at the cursor in the console colours; the next line starts
// one row lower, and the screen scrolls up once the bottom row is passed.
void WriteGridLine(ScreenGrid& grid, std::string_view text);
// Writes one character at the cursor in console colours (for echo).
void WriteGridCharacter(ScreenGrid& grid, char32_t character, int8_t text_colour,
                        int8_t background);

// The characters of one row (1 to 25) as UTF-8, trailing blanks kept.
std::string GridRowText(const ScreenGrid& grid, int32_t row);
// The whole screen as text: rows without trailing blanks, and leading and
// trailing empty rows dropped; what stays readable after the program ends.
std::string GridDump(const ScreenGrid& grid);

}  // namespace lockup
