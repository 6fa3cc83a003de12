/*
 * Checks the 25 by 80 character grid through its two ways of writing. Positioned text goes in at
 * the cursor in the current colours and stops at the last cell, while console lines use fixed
 * colours and scroll. Cursor positions count from 1 but the cells array from 0.
 */
#include "screen/screen_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace lockup {
namespace {

std::string Row(const ScreenGrid& grid, int32_t row) {
  std::string text = GridRowText(grid, row);
  // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(ScreenGrid, PositionedTextWrapsAtColumn80AndStopsAtTheLastCell) {
  ScreenGrid grid;
  MoveGridCursor(grid, 1, 78);
  WriteGridText(grid, "abcde");
  EXPECT_EQ(Row(grid, 1), std::string(77, ' ') + "abc");
  EXPECT_EQ(Row(grid, 2), "de");

  MoveGridCursor(grid, 25, 79);
  grid.text_colour = kYellow;
  WriteGridText(grid, "xyz");
  EXPECT_EQ(Row(grid, 25), std::string(78, ' ') + "xy");
  EXPECT_EQ(grid.cells[24][79].text_colour, kYellow);
  EXPECT_EQ(Row(grid, 1), std::string(77, ' ') + "abc") << "nothing scrolls or wraps to the top";
}

TEST(ScreenGrid, ConsoleLinesScrollUpOnceTheBottomRowIsPassed) {
  ScreenGrid grid;
  for (int32_t line = 1; line <= 26; ++line) WriteGridLine(grid, "line " + std::to_string(line));
  EXPECT_EQ(Row(grid, 1), "line 3");
  EXPECT_EQ(Row(grid, 24), "line 26");
  EXPECT_EQ(Row(grid, 25), "");
  EXPECT_EQ(grid.cursor_row, 25);
  EXPECT_EQ(grid.cursor_column, 1);
}

TEST(ScreenGrid, ConsoleLinesUseTheConsoleColoursAndCountCharactersNotBytes) {
  ScreenGrid grid;
  grid.text_colour = kYellow;
  grid.background = kBlue;
  WriteGridLine(grid, "J\xc3\xb6rg");
  EXPECT_EQ(Row(grid, 1), "J\xc3\xb6rg");
  // The two bytes of this letter fill one cell, so the name ends at index 3.
  EXPECT_EQ(grid.cells[0][1].character, U'\u00f6');
  EXPECT_EQ(grid.cells[0][4].character, U' ');
  EXPECT_EQ(grid.cells[0][0].text_colour, kConsoleTextColour);
  EXPECT_EQ(grid.cells[0][0].background, kConsoleBackground);
}

TEST(ScreenGrid, ClearBlanksEveryCellOnBlack) {
  ScreenGrid grid;
  grid.background = kLightBlue;
  MoveGridCursor(grid, 10, 10);
  WriteGridText(grid, "word");
  ClearGrid(grid);
  EXPECT_EQ(GridDump(grid), "");
  EXPECT_EQ(grid.cells[9][9].background, kBlack);
  EXPECT_EQ(grid.cursor_row, 1);
}

}  // namespace
}  // namespace lockup
