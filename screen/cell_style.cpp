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

int16_t CursesColourOf(int32_t pc_colour) {
  const int32_t colour = pc_colour & 15;
  const int32_t swapped = (colour & 0b1010) | ((colour & 1) << 2) | ((colour & 4) >> 2);
  return static_cast<int16_t>(swapped);
}

CellLook LookOfCell(int32_t text_colour, int32_t background, ColourTier tier) {
  switch (tier) {
    case ColourTier::kSixteenColours:
      return {CursesColourOf(text_colour), CursesColourOf(background), false, false};
    case ColourTier::kEightColours:
      // The nearest of the eight backgrounds to a bright one is its dark partner.
      return {CursesColourOf(text_colour & 7), CursesColourOf(background & 7),
              IsBright(text_colour), false};
    case ColourTier::kMonochrome:
      break;
  }
  const bool reverse = (background & 15) != kBlack;
  return {-1, -1, IsBright(reverse ? background : text_colour), reverse};
}

int16_t PairForColours(ColourPairTable& table, int16_t foreground, int16_t background,
                       int32_t pairs_available, bool& is_new) {
  is_new = false;
  int32_t same_background = 0;
  for (int32_t k = 0; k < table.count; ++k) {
    if (table.background[k] != background) continue;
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
  if (same_background != 0) return static_cast<int16_t>(same_background);
  return static_cast<int16_t>(table.count > 0 ? 1 : 0);
}

char32_t GlyphOfCell(char32_t character, bool utf8) {
  if (character == static_cast<char32_t>(kArrowCharacter)) return utf8 ? kLeftArrow : U'<';
  if (character >= 0x20 && character < 0x7F) return character;
  if (!utf8 || character < 0xA0) return kUnshowable;  // C0 and C1 controls, DEL
  return wcwidth(static_cast<wchar_t>(character)) == 1 ? character : kUnshowable;
}

std::string ShownScreenText(const ScreenGrid& grid, bool utf8) {
  std::string text;
  size_t kept = 0;  // text up to the last row that stays
  bool last_row_empty = true;
  char bytes[4];
  for (int32_t row = 1; row <= kScreenRows; ++row) {
    std::string line;
    size_t line_end = 0;
    for (const auto& cell : grid.cells[row - 1]) {
      const char32_t glyph = GlyphOfCell(cell.character, utf8);
      line.append(bytes, static_cast<size_t>(EncodeCharacter(glyph, bytes)));
      if (glyph != U' ') line_end = line.size();
    }
    line.erase(line_end);
    if (line.empty()) {
      // One blank row stands for a run of them, so the text fits above the
      // prompt that follows it.
      if (text.empty() || last_row_empty) continue;
      last_row_empty = true;
      text += '\n';
      // Rows above the cursor were written: a blank console line written last
      // (after the not-found text) stays.
      if (row < grid.cursor_row) kept = text.size();
      continue;
    }
    text += line;
    text += '\n';
    kept = text.size();
    last_row_empty = false;
  }
  text.erase(kept);
  return text;
}

}  // namespace lockup
