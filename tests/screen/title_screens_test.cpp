/*
 * Shows the two opening pages on a scripted terminal and compares what they leave on the screen
 * grid, the text through a dump and the colours cell by cell. Keys are scripted before a page is
 * shown, because the page waits for one before it returns. The tests that run through both display
 * kinds reset the terminal on each pass, so that no text or key of the first pass reaches the
 * second.
 */
#include "screen/title_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/terminal.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

class TitleScreens : public ::testing::Test {
 protected:
  void SetUp() override { ResetScriptedTerminal(); }
};

// Rows and columns count from 1 and the grid's arrays from 0, hence the two subtractions. Both end
// columns are included: 20 to 52 covers 33 cells.
void ExpectColours(const ScreenGrid& screen, int32_t row, int32_t first_column, int32_t last_column,
                   int8_t text_colour) {
  for (int32_t column = first_column; column <= last_column; ++column) {
    const ScreenCell& cell = screen.cells[row - 1][column - 1];
    // A blank shows no text colour, so the gaps between words may carry any.
    if (cell.character == U' ') continue;
    EXPECT_EQ(cell.text_colour, text_colour) << "row " << row << ", column " << column;
    EXPECT_EQ(cell.background, kBlack) << "row " << row << ", column " << column;
  }
}

constexpr char kStrikeAnyKeyRow[] = "(Strike any key to continue.)";

TEST_F(TitleScreens, TheTitlePageInEachDisplayKind) {
  for (const TextMode display_kind : {TextMode::kColour, TextMode::kMonochrome}) {
    SCOPED_TRACE(display_kind == TextMode::kColour ? "colour" : "monochrome");
    ResetScriptedTerminal();
    ScriptKeys("x");
    ShowTitle(display_kind);
    const ScreenGrid& page = ScriptedScreen();
    // The expected text starts at the first row that holds any. Nine line feeds then lead from row
    // 6 to row 15, and ten more to row 25, which are the rows of the colour checks below.
    EXPECT_EQ(GridDump(page), std::string(19, ' ') + "Quarry Hill Puzzles (TM) presents\n" +
                                  std::string(8, '\n') + std::string(27, ' ') +
                                  "LETTER LOCKUP (TM)\n" + std::string(9, '\n') +
                                  std::string(50, ' ') + kStrikeAnyKeyRow + "\n");
    ExpectColours(page, 6, 20, 52, kLightCyan);
    ExpectColours(page, 15, 28, 40, kYellow);
    ExpectColours(page, 15, 41, 45, display_kind == TextMode::kMonochrome ? kWhite : kLightBlue);
    ExpectColours(page, 25, 51, 79, kWhite);
    EXPECT_EQ(UnreadKeyCount(), 0);
  }
}

TEST_F(TitleScreens, TheCreditsPageInEachDisplayKind) {
  for (const TextMode display_kind : {TextMode::kColour, TextMode::kMonochrome}) {
    SCOPED_TRACE(display_kind == TextMode::kColour ? "colour" : "monochrome");
    ResetScriptedTerminal();
    ScriptKeys("\n");
    ShowCredits(display_kind);
    const ScreenGrid& page = ScriptedScreen();
    EXPECT_EQ(GridDump(page), std::string(24, ' ') + "LETTER LOCKUP (TM) version 1.0\n" +
                                  std::string(17, '\n') + std::string(50, ' ') + kStrikeAnyKeyRow +
                                  "\n");
    ExpectColours(page, 7, 25, 37, kYellow);
    ExpectColours(page, 7, 38, 43, display_kind == TextMode::kMonochrome ? kWhite : kLightBlue);
    ExpectColours(page, 7, 44, 54, kWhite);
    ExpectColours(page, 25, 51, 79, kWhite);
    EXPECT_EQ(UnreadKeyCount(), 0);
  }
}

TEST_F(TitleScreens, EachPageWaitsForAndTakesExactlyOneKey) {
  // Both keys arrive together at 4.0 seconds. The clock shows that the first page waited for them,
  // the count that it left the second key alone.
  ScriptKeysAt(4.0, "ab");
  ShowTitle(TextMode::kColour);
  EXPECT_NEAR(ScriptedSeconds(), 4.0, 0.02);
  EXPECT_EQ(UnreadKeyCount(), 1);
  ShowCredits(TextMode::kColour);
  EXPECT_NEAR(ScriptedSeconds(), 4.0, 0.02) << "the second key ends the next page at once";
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST_F(TitleScreens, CtrlCOnAPageEndsTheRun) {
  ScriptKeys("\x03");
  // The page does not return after Ctrl-C, so the helper runs it and hands back the stop that
  // ended it.
  const ScriptedStop stop = testing::RunUntilStop([] { ShowTitle(TextMode::kColour); });
  EXPECT_EQ(stop.last_words, "^C");
  EXPECT_EQ(stop.status, kExitCtrlC);
}

}  // namespace
}  // namespace lockup
