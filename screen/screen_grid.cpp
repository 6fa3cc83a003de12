/*
 * Keeps a text screen in memory and moves one cursor over it. Positioned text and console output
 * both store cells through PutCharacter, but at the bottom-right corner the first stops while the
 * second scrolls. GridRowText and GridDump turn the cells back into text.
 */
#include "screen/screen_grid.h"

#include <algorithm>

#include "screen/text_cells.h"

namespace lockup {

namespace {

// The rows move in one copy: a pasted flood of wrong answers scrolls the
// console three times a key.
void ScrollUp(ScreenGrid& grid) {
  // Copying forward is sound although the ranges overlap, because the destination starts one row
  // before the source.
  std::copy(&grid.cells[1][0], &grid.cells[kScreenRows - 1][0] + kScreenColumns, &grid.cells[0][0]);
  for (auto& cell : grid.cells[kScreenRows - 1]) cell = ScreenCell{};
}

// Puts one character at the cursor and moves it on; false once the screen's
// last cell is passed.
bool PutCharacter(ScreenGrid& grid, char32_t character, int8_t text_colour, int8_t background) {
  // The wrap waits for the next character: after column 80 the cursor rests at 81, so filling the
  // last cell neither fails nor scrolls.
  if (grid.cursor_column > kScreenColumns) {
    if (grid.cursor_row >= kScreenRows) return false;
    ++grid.cursor_row;
    grid.cursor_column = 1;
  }
  auto& cell = grid.cells[grid.cursor_row - 1][grid.cursor_column - 1];
  cell.character = character;
  cell.text_colour = text_colour;
  cell.background = background;
  ++grid.cursor_column;
  return true;
}

}  // namespace

void ClearGrid(ScreenGrid& grid) {
  for (auto& row : grid.cells) {
    for (auto& cell : row) cell = ScreenCell{};
  }
  grid.cursor_row = 1;
  grid.cursor_column = 1;
}

void MoveGridCursor(ScreenGrid& grid, int32_t row, int32_t column) {
  if (row < 1) row = 1;
  if (row > kScreenRows) row = kScreenRows;
  if (column < 1) column = 1;
  // Column 81 is allowed, as it is the state a full row leaves behind.
  if (column > kScreenColumns + 1) column = kScreenColumns + 1;
  grid.cursor_row = row;
  grid.cursor_column = column;
}

void WriteGridText(ScreenGrid& grid, std::string_view text) {
  for (int32_t at = 0; at < static_cast<int32_t>(text.size());) {
    const char32_t character = DecodeCharacter(text, at);
    if (!PutCharacter(grid, character, grid.text_colour, grid.background)) return;
  }
}

void WriteGridCharacter(ScreenGrid& grid, char32_t character, int8_t text_colour,
                        int8_t background) {
  // Scrolling first frees the bottom row, so PutCharacter cannot fail here.
  if (grid.cursor_column > kScreenColumns && grid.cursor_row >= kScreenRows) {
    ScrollUp(grid);
    grid.cursor_column = 1;
  }
  PutCharacter(grid, character, text_colour, background);
}

void WriteGridLine(ScreenGrid& grid, std::string_view text) {
  for (int32_t at = 0; at < static_cast<int32_t>(text.size());) {
    WriteGridCharacter(grid, DecodeCharacter(text, at), kConsoleTextColour, kConsoleBackground);
  }
  // A text of exactly 80 characters from column 1 leaves the cursor at 81 on its own row, so the
  // next line follows without a blank row between.
  if (grid.cursor_row >= kScreenRows) {
    ScrollUp(grid);
  } else {
    ++grid.cursor_row;
  }
  grid.cursor_column = 1;
}

std::string GridRowText(const ScreenGrid& grid, int32_t row) {
  std::string text;
  char bytes[4];
  for (const auto& cell : grid.cells[row - 1]) {
    text.append(bytes, static_cast<size_t>(EncodeCharacter(cell.character, bytes)));
  }
  return text;
}

std::string GridDump(const ScreenGrid& grid) {
  std::string rows[kScreenRows];
  int32_t first = -1;
  int32_t last = -1;
  for (int32_t row = 0; row < kScreenRows; ++row) {
    rows[row] = GridRowText(grid, row + 1);
    // Control characters (the arrow's code 27 among them) are not printed raw.
    for (auto& byte : rows[row]) {
      // Replacing single bytes cannot damage UTF-8, whose multi-byte characters use only bytes of
      // 0x80 and above.
      if (byte == kArrowCharacter) byte = '<';
    }
    const auto end = rows[row].find_last_not_of(' ');
    rows[row].erase(end == std::string::npos ? 0 : end + 1);
    if (!rows[row].empty()) {
      if (first < 0) first = row;
      last = row;
    }
  }
  std::string dump;
  // On a blank screen `first` stays -1 and the dump is empty; blank rows between shown ones come
  // out as empty lines.
  for (int32_t row = first; first >= 0 && row <= last; ++row) {
    dump += rows[row];
    dump += '\n';
  }
  return dump;
}

}  // namespace lockup
