/*
 * Works out how screen cells are to appear on a terminal. LookOfCell chooses colours and
 * attributes for a tier and GlyphOfCell a glyph one cell wide; ShownScreenRows applies both to a
 * whole grid and joins neighbours of equal look into runs. PairForColours serves a caller that
 * must define colour pairs, and the table it fills is the only state changed here.
 */
#include "screen/cell_style.h"

#include <cwchar>

#include "screen/terminal.h"
#include "screen/text_cells.h"

namespace lockup {

namespace {

constexpr char32_t kLeftArrow = U'\u2190';
constexpr char32_t kUnshowable = U'?';
constexpr int32_t kBrightBit = 8;

bool IsBright(int32_t pc_colour) {
  return (pc_colour & kBrightBit) != 0;
}

}  // namespace

ColourTier TierForTerminal(bool monochrome_mode, int32_t terminal_colours) {
  if (monochrome_mode || terminal_colours < 8) return ColourTier::kMonochrome;
  return terminal_colours >= 16 ? ColourTier::kSixteenColours : ColourTier::kEightColours;
}

bool NoColourAsked(const char* no_color) {
  return no_color != nullptr && no_color[0] != '\0';
}

int16_t CursesColourOf(int32_t pc_colour) {
  const int32_t colour = pc_colour & 15;
  // Bits 1 and 3 stay while bits 0 and 2 change places: kLightRed, 12 (1100), becomes 8 + 1 = 9.
  const int32_t swapped = (colour & 0b1010) | ((colour & 1) << 2) | ((colour & 4) >> 2);
  return static_cast<int16_t>(swapped);
}

CellLook LookOfCell(int32_t text_colour, int32_t background, ColourTier tier) {
  switch (tier) {
    case ColourTier::kSixteenColours:
      return {CursesColourOf(text_colour), CursesColourOf(background), false, false};
    // With eight colours a bright text colour survives only as bold: kYellow, 14, becomes colour 3
    // with bold set.
    case ColourTier::kEightColours:
      // The nearest of the eight backgrounds to a bright one is its dark partner.
      return {CursesColourOf(text_colour & 7), CursesColourOf(background & 7),
              IsBright(text_colour), false};
    case ColourTier::kMonochrome:
      break;
  }
  // Reverse video fills the cell with the foreground, so bold must follow the background's
  // brightness there: kYellow on kBlue gives reverse without bold.
  const bool reverse = (background & 15) != kBlack;
  return {-1, -1, IsBright(reverse ? background : text_colour), reverse};
}

int16_t PairForColours(ColourPairTable& table, int16_t foreground, int16_t background,
                       int32_t pairs_available, bool& is_new) {
  is_new = false;
  int32_t same_background = 0;
  for (int32_t k = 0; k < table.count; ++k) {
    if (table.background[k] != background) continue;
    // Pair numbers are one more than the table index, since curses keeps pair 0 for the terminal's
    // default colours.
    if (table.foreground[k] == foreground) return static_cast<int16_t>(k + 1);
    if (same_background == 0) same_background = k + 1;
  }
  if (table.count < pairs_available && table.count < kColourPairCapacity) {
    table.foreground[table.count] = foreground;
    table.background[table.count] = background;
    ++table.count;
    is_new = true;
    return static_cast<int16_t>(table.count);
  }
  // Keeping the background preserves the painted areas; only the text colour is off.
  if (same_background != 0) return static_cast<int16_t>(same_background);
  return static_cast<int16_t>(table.count > 0 ? 1 : 0);
}

char32_t GlyphOfCell(char32_t character, bool utf8) {
  // The arrow is code 27, so it must be caught before the control characters are turned into "?".
  if (character == static_cast<char32_t>(kArrowCharacter)) return utf8 ? kLeftArrow : U'<';
  if (character >= 0x20 && character < 0x7F) return character;
  if (!utf8 || character < 0xA0) return kUnshowable;  // C0 and C1 controls, DEL
  // wcwidth gives 2 for wide characters, 0 for combining ones and -1 for unprintable ones. It
  // answers by the process's locale, so the result depends on LC_CTYPE too.
  return wcwidth(static_cast<wchar_t>(character)) == 1 ? character : kUnshowable;
}

namespace {

bool SameLook(const CellLook& a, const CellLook& b) {
  return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold &&
         a.reverse == b.reverse;
}

// Cells of the row up to its last that shows anything.
int32_t ShownCells(const ScreenGrid& grid, int32_t row, bool utf8) {
  int32_t end = 0;
  for (int32_t column = 1; column <= kScreenColumns; ++column) {
    const ScreenCell& cell = grid.cells[row - 1][column - 1];
    // Tests the glyph, not the stored character, so a control character counts as shown because it
    // appears as "?".
    if (GlyphOfCell(cell.character, utf8) != U' ' || cell.background != kBlack) end = column;
  }
  return end;
}

}  // namespace

std::vector<ShownRow> ShownScreenRows(const ScreenGrid& grid, ColourTier tier, bool utf8) {
  int32_t first = 0;
  int32_t last = 0;
  for (int32_t row = 1; row <= kScreenRows; ++row) {
    if (ShownCells(grid, row, utf8) == 0) continue;
    if (first == 0) first = row;
    last = row;
  }
  if (first == 0) return {};
  // A blank console line written last (after the not-found text) stays.
  if (grid.cursor_row - 1 > last) last = grid.cursor_row - 1;
  std::vector<ShownRow> rows;
  char bytes[4];
  for (int32_t row = first; row <= last; ++row) {
    ShownRow shown;
    // A blank row between shown ones has an end of 0 and is pushed without runs, which keeps the
    // rows below it in place.
    const int32_t end = ShownCells(grid, row, utf8);
    for (int32_t column = 1; column <= end; ++column) {
      const ScreenCell& cell = grid.cells[row - 1][column - 1];
      const CellLook look = LookOfCell(cell.text_colour, cell.background, tier);
      // The emptiness test must come first, as back() needs an existing run.
      if (shown.empty() || !SameLook(shown.back().look, look)) shown.push_back({look, {}});
      const char32_t glyph = GlyphOfCell(cell.character, utf8);
      shown.back().text.append(bytes, static_cast<size_t>(EncodeCharacter(glyph, bytes)));
    }
    rows.push_back(shown);
  }
  return rows;
}

}  // namespace lockup
