/*
 * Checks how a grid cell becomes something a curses terminal can show. The terminal's colour count
 * picks a tier, the tier turns a cell's two colours into a look, and colour pairs are then handed
 * out from a table of limited size. Characters are mapped separately to glyphs one cell wide. The
 * last tests join these steps in ShownScreenRows, which turns a whole grid into rows of runs that
 * share a look.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "screen/cell_style.h"
#include "screen/screen_grid.h"
#include "screen/terminal.h"

namespace lockup {
namespace {

TEST(CursesColours, SwapRedAndBlueBits) {
  // PC number -> curses number.
  const int16_t expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // Bits 1 and 4 change places while 2 and 8 stay: 3 (2 + 1) becomes 6 (2 + 4), and 9 (8 + 1)
  // becomes 12 (8 + 4).
  for (int32_t pc = 0; pc < 16; ++pc) EXPECT_EQ(CursesColourOf(pc), expected[pc]) << pc;
}

TEST(ColourTiers, FollowTheTerminalsColours) {
  EXPECT_EQ(TierForTerminal(false, 256), ColourTier::kSixteenColours);
  EXPECT_EQ(TierForTerminal(false, 16), ColourTier::kSixteenColours);
  EXPECT_EQ(TierForTerminal(false, 8), ColourTier::kEightColours);
  EXPECT_EQ(TierForTerminal(false, 0), ColourTier::kMonochrome);
  // The true flag outweighs the colour count, so even 256 colours give monochrome.
  EXPECT_EQ(TierForTerminal(true, 256), ColourTier::kMonochrome);
}

// The value is not interpreted: "0" and "no" ask for monochrome just as "1" does, while an unset
// or empty one does not.
TEST(NoColour, AnyValueButTheEmptyOneAsksForMonochrome) {
  const struct {
    const char* value;
    bool asked;
  } cases[] = {{nullptr, false}, {"", false}, {"1", true}, {"0", true}, {"no", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(NoColourAsked(c.value), c.asked) << (c.value ? c.value : "(not set)");
  }
}

TEST(CellLooks, ShowTheColoursTheTierCanShow) {
  struct Case {
    int32_t text, background;
    ColourTier tier;
    CellLook look;
  };
  // The numbers in the looks are curses colours. Light blue is PC 9, so 12 with sixteen colours,
  // and 12 - 8 = 4 with eight. In monochrome both colours are -1. Black on white there is bold as
  // well as reversed, although the text itself is dark.
  const Case cases[] = {
      // Sixteen colours: the bright ones themselves, never bold.
      {kYellow, kBlack, ColourTier::kSixteenColours, {11, 0, false, false}},
      {kWhite, kLightBlue, ColourTier::kSixteenColours, {15, 12, false, false}},
      // Eight: bright text as bold, a bright background as its dark partner.
      {kYellow, kBlack, ColourTier::kEightColours, {3, 0, true, false}},
      {kWhite, kLightBlue, ColourTier::kEightColours, {7, 4, true, false}},
      {kBlack, kLightGray, ColourTier::kEightColours, {0, 7, false, false}},
      {kLightCyan, kBlack, ColourTier::kEightColours, {6, 0, true, false}},
      // Monochrome: bright text bold; text on a light background reversed.
      {kWhite, kBlack, ColourTier::kMonochrome, {-1, -1, true, false}},
      {kLightGray, kBlack, ColourTier::kMonochrome, {-1, -1, false, false}},
      {kBlack, kWhite, ColourTier::kMonochrome, {-1, -1, true, true}},
  };
  for (const Case& c : cases) {
    const CellLook look = LookOfCell(c.text, c.background, c.tier);
    EXPECT_EQ(look.foreground, c.look.foreground) << c.text << " on " << c.background;
    EXPECT_EQ(look.background, c.look.background) << c.text << " on " << c.background;
    EXPECT_EQ(look.bold, c.look.bold) << c.text << " on " << c.background;
    EXPECT_EQ(look.reverse, c.look.reverse) << c.text << " on " << c.background;
  }
}

TEST(ColourPairs, AreHandedOutOnceAndStandInWhenUsedUp) {
  ColourPairTable table;
  bool is_new = false;
  // The limit of 2 is the number of pairs the terminal offers. Numbering starts at 1, since curses
  // keeps pair 0 for the terminal's default colours. is_new is true just on the call that first
  // hands a pair out, and repeating 7 on 0 finds pair 1 again.
  EXPECT_EQ(PairForColours(table, 7, 0, 2, is_new), 1);
  EXPECT_TRUE(is_new);
  EXPECT_EQ(PairForColours(table, 11, 4, 2, is_new), 2);
  EXPECT_TRUE(is_new);
  EXPECT_EQ(PairForColours(table, 7, 0, 2, is_new), 1);
  EXPECT_FALSE(is_new);
  // Both pairs are used: the same background stands in, else pair 1.
  EXPECT_EQ(PairForColours(table, 15, 4, 2, is_new), 2);
  EXPECT_FALSE(is_new);
  // No pair has background 6, so pair 1 stands in. Just above, 15 on 4 took pair 2 for its
  // background of 4.
  EXPECT_EQ(PairForColours(table, 15, 6, 2, is_new), 1);
  EXPECT_FALSE(is_new);
  ColourPairTable no_pairs;
  // With no pairs at all, the answer is pair 0 and nothing is added to the table.
  EXPECT_EQ(PairForColours(no_pairs, 7, 0, 0, is_new), 0);
  EXPECT_FALSE(is_new);
}

TEST(ColourPairs, NeverWritePastTheTable) {
  ColourPairTable table;
  bool is_new = false;
  for (int16_t foreground = 0; foreground < 20; ++foreground) {
    for (int16_t background = 0; background < 20; ++background) {
      // The limit is the largest int16, far above the 400 combinations tried, so the table's own
      // capacity is what has to stop the growth. The final count equals the capacity only while
      // that is 400 or less.
      const int16_t pair = PairForColours(table, foreground, background, 32767, is_new);
      EXPECT_GE(pair, 1);
      EXPECT_LE(pair, kColourPairCapacity);
    }
  }
  EXPECT_EQ(table.count, kColourPairCapacity);
}

class Glyphs : public ::testing::Test {
 protected:
  // Character classes and widths depend on the locale, so the wide and combining cases need a
  // UTF-8 one. The fatal assertion keeps a test from running without it. The locale belongs to the
  // whole process, so TearDown puts "C" back for later tests.
  void SetUp() override { ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr); }
  void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

TEST_F(Glyphs, KeepEveryCharacterToOneCell) {
  struct Case {
    char32_t character;
    char32_t with_utf8;
    char32_t without;
  };
  const Case cases[] = {
      {U'a', U'a', U'a'},           {static_cast<char32_t>(kArrowCharacter), U'\u2190', U'<'},
      {U'\a', U'?', U'?'},          {U'\x7f', U'?', U'?'},
      {U'\x9b', U'?', U'?'},                                  // a C1 control some terminals obey
      {U'\u00e9', U'\u00e9', U'?'}, {U'\u4e2d', U'?', U'?'},  // two cells wide
      {U'\u0301', U'?', U'?'},                                // combining, no cell of its own
  };
  for (const Case& c : cases) {
    // Each replacement is itself one cell wide, so whatever follows it in the row keeps its
    // column.
    EXPECT_EQ(GlyphOfCell(c.character, true), c.with_utf8) << static_cast<int>(c.character);
    EXPECT_EQ(GlyphOfCell(c.character, false), c.without) << static_cast<int>(c.character);
  }
}

// Joins the runs of each row and drops their looks, so a test of positions does not depend on
// where the colours change.
std::vector<std::string> RowTexts(const std::vector<ShownRow>& rows) {
  std::vector<std::string> texts;
  for (const ShownRow& row : rows) {
    std::string text;
    for (const ShownRun& run : row) text += run.text;
    texts.push_back(text);
  }
  return texts;
}

TEST_F(Glyphs, TheShownScreenKeepsItsRowsInPlace) {
  ScreenGrid grid;
  MoveGridCursor(grid, 3, 5);
  WriteGridText(grid, "abcd");
  const char arrow[] = {kArrowCharacter, ' ', ' ', ' ', '\0'};
  WriteGridText(grid, arrow);
  MoveGridCursor(grid, 4, 5);
  WriteGridText(grid, "bcde");
  MoveGridCursor(grid, 24, 1);
  WriteGridText(grid, "Game over; thank you.");
  // Blank rows 1, 2 and 25 at the edges are left out, but those between the first and last text
  // stay. Row 3 is therefore index 0 and row 24 is index 21. The three blanks written after the
  // arrow are cut as well, because they are on black.
  std::vector<std::string> expected(22, "");  // rows 3 to 24
  expected[0] = "    abcd\u2190";
  expected[1] = "    bcde";
  expected[21] = "Game over; thank you.";
  EXPECT_EQ(RowTexts(ShownScreenRows(grid, ColourTier::kSixteenColours, true)), expected);
  expected[0] = "    abcd<";
  EXPECT_EQ(RowTexts(ShownScreenRows(grid, ColourTier::kSixteenColours, false)), expected);
  EXPECT_TRUE(ShownScreenRows(ScreenGrid{}, ColourTier::kSixteenColours, true).empty());
}

TEST_F(Glyphs, TheShownScreenKeepsItsColoursRunByRun) {
  ScreenGrid grid;
  MoveGridCursor(grid, 1, 3);
  grid.text_colour = kYellow;
  WriteGridText(grid, "TITLE");
  MoveGridCursor(grid, 2, 1);
  grid.text_colour = kWhite;
  grid.background = kLightBlue;
  WriteGridText(grid, "cold  ");  // a highlight with blanks at its end
  grid.background = kBlack;
  WriteGridText(grid, "warm");
  const std::vector<ShownRow> rows = ShownScreenRows(grid, ColourTier::kSixteenColours, true);
  ASSERT_EQ(rows.size(), 2u);
  // The two untouched cells before the title form a run of their own, since their colours differ
  // from the yellow text.
  ASSERT_EQ(rows[0].size(), 2u);
  EXPECT_EQ(rows[0][0].text, "  ");
  EXPECT_EQ(rows[0][1].text, "TITLE");
  EXPECT_EQ(rows[0][1].look.foreground, CursesColourOf(kYellow));
  ASSERT_EQ(rows[1].size(), 2u);
  // These end blanks are kept because their background is not black. The change of background then
  // starts the next run at "warm".
  EXPECT_EQ(rows[1][0].text, "cold  ");
  EXPECT_EQ(rows[1][0].look.background, CursesColourOf(kLightBlue));
  EXPECT_EQ(rows[1][1].text, "warm");
  EXPECT_EQ(rows[1][1].look.background, CursesColourOf(kBlack));

  // A highlighted blank at the end of a row still shows.
  ScreenGrid blank_end;
  blank_end.background = kLightBlue;
  WriteGridText(blank_end, " ");
  EXPECT_EQ(RowTexts(ShownScreenRows(blank_end, ColourTier::kSixteenColours, true)),
            std::vector<std::string>{" "});
}

// The not-found text ends with a blank console line; it stays after the end.
TEST_F(Glyphs, TheShownScreenKeepsABlankConsoleLineWrittenLast) {
  ScreenGrid grid;
  // Starting on the bottom row makes every line scroll. Of the seven lines, the three blank ones
  // at the top are dropped and four rows remain, including the blank in the middle and the one
  // written last. The empty cursor row below them is not shown.
  MoveGridCursor(grid, kScreenRows, 1);
  for (const char* line : {"", "", "", "Word lists not found.", "", "then restart program.", ""}) {
    WriteGridLine(grid, line);
  }
  EXPECT_EQ(RowTexts(ShownScreenRows(grid, ColourTier::kSixteenColours, true)),
            (std::vector<std::string>{"Word lists not found.", "", "then restart program.", ""}));
}

}  // namespace
}  // namespace lockup
