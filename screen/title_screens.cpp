/*
 * Draws two fixed pages, each in the same order: clear, set a black background, place the coloured
 * pieces of text, then prompt and block until a key comes. Position and colour are terminal state
 * that WriteText picks up, so WriteAt sets both before each piece.
 */
#include "screen/title_screens.h"

#include <cstdint>
#include <string_view>

#include "screen/clock_and_keys.h"
#include "screen/terminal.h"

namespace lockup {

namespace {

constexpr std::string_view kStrikeAnyKey = "(Strike any key to continue.)";
constexpr int32_t kStrikeAnyKeyRow = 25;
// The prompt is 29 characters long, so from column 51 it ends at column 79.
constexpr int32_t kStrikeAnyKeyColumn = 51;

void WriteAt(int32_t row, int32_t column, int32_t colour, std::string_view text) {
  SetTextPosition(row, column);
  SetTextColour(colour);
  WriteText(text);
}

// The trade mark stands out in colour; a monochrome screen has no blue.
int32_t MarkColour(TextMode display_kind) {
  return display_kind == TextMode::kMonochrome ? kWhite : kLightBlue;
}

void FinishPage() {
  WriteAt(kStrikeAnyKeyRow, kStrikeAnyKeyColumn, kWhite, kStrikeAnyKey);
  WaitForKey();
}

}  // namespace

void ShowTitle(TextMode display_kind) {
  ClearScreen();
  SetBackgroundColour(kBlack);
  WriteAt(6, 20, kLightCyan, "Quarry Hill Puzzles (TM) presents");
  WriteAt(15, 28, kYellow, "LETTER LOCKUP");
  // Column 41 directly follows the 13-letter name that starts at column 28; changing the name
  // means moving the mark.
  WriteAt(15, 41, MarkColour(display_kind), " (TM)");
  FinishPage();
}

void ShowCredits(TextMode display_kind) {
  ClearScreen();
  SetBackgroundColour(kBlack);
  WriteAt(7, 25, kYellow, "LETTER LOCKUP");
  WriteAt(7, 38, MarkColour(display_kind), " (TM) ");
  WriteAt(7, 44, kWhite, "version 1.0");
  FinishPage();
}

}  // namespace lockup
