// How the cells of the 80 x 25 screen look on a curses terminal: PC colours
// translated to curses colours and attributes for the terminal's colour tier,
// and the glyph each character is shown with. Nothing here calls curses, so
// the rules can be tested without a terminal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/screen_grid.h"

namespace lockup {

// 16 or more colours: the bright PC colours themselves. 8: bright text as
// bold and bright backgrounds as their dark partners. Monochrome: bold for
// bright text, reverse video for text on a background other than black.
enum class ColourTier { kMonochrome, kEightColours, kSixteenColours };

ColourTier TierForTerminal(bool monochrome_mode, int32_t terminal_colours);
// Whether the value of NO_COLOR (null when it is not set) asks for no
// colours: any value but the empty one does. The screen then draws in the
// monochrome tier, whatever the terminal and the display answer.
bool NoColourAsked(const char* no_color);

// Curses numbers the eight basic colours with red and blue swapped against
// the PC: swapping bits 0 and 2 turns one numbering into the other.
int16_t CursesColourOf(int32_t pc_colour);

struct CellLook {
  int16_t foreground;  // curses colour; -1 in monochrome
  int16_t background;  // curses colour; -1 in monochrome
  bool bold;
  bool reverse;
};

CellLook LookOfCell(int32_t text_colour, int32_t background, ColourTier tier);

// Colour pairs are handed out as the screen first needs them, so that 64 pairs
// serve an 8-colour terminal and no pair number is wasted.
constexpr int32_t kColourPairCapacity = 16 * 16;

struct ColourPairTable {
  int16_t foreground[kColourPairCapacity];
  int16_t background[kColourPairCapacity];
  int32_t count = 0;  // pairs 1 to count are in use
};

// The pair (from 1) for the colours. A new pair is taken while fewer than
// `pairs_available` are in use and then `is_new` is set, so the caller can
// define it. Once they are all used, a pair with the same background stands
// in, else pair 1; 0 when the terminal has no pairs at all.
int16_t PairForColours(ColourPairTable& table, int16_t foreground, int16_t background,
                       int32_t pairs_available, bool& is_new);

// The character a cell is shown with: the arrow mark as a left arrow ("<"
// without UTF-8), and anything that would not take exactly one terminal cell
// (control characters, wide or combining characters, and anything beyond
// ASCII without UTF-8) as "?", so the screen's columns always line up.
char32_t GlyphOfCell(char32_t character, bool utf8);

// A stretch of one row whose cells look alike.
struct ShownRun {
  CellLook look;
  std::string text;  // UTF-8, one glyph a cell
};
using ShownRow = std::vector<ShownRun>;

// The screen as it was shown, for printing in its own colours after
// full-screen mode is left: the rows from the first that shows anything to the
// last (or to a blank console line the cursor was left below), each cut after
// its last cell that shows a character or a background other than black.
std::vector<ShownRow> ShownScreenRows(const ScreenGrid& grid, ColourTier tier, bool utf8);

}  // namespace lockup
