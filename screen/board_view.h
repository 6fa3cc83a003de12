// The playing board: title, one column per player with his save list and
// delete list, the arrow mark, and the message line on row 24; then the wait
// the board asks for.
//
// Every call clears the screen and draws the whole board from the value it is
// given; nothing is kept between calls. Nothing is drawn outside the 80 x 25
// screen: what would pass column 80 is cut off.
#pragma once

#include <cstdint>

#include "screen/terminal.h"
#include "words/word_types.h"

namespace lockup {

constexpr int32_t kBoardColumnCapacity = 9;  // one column per player
constexpr int32_t kBoardNameCharacters = 10;
constexpr int32_t kBoardNameBytes = 4 * kBoardNameCharacters;  // UTF-8
constexpr int32_t kBoardListCapacity = 60;                     // a save or delete list
constexpr int32_t kBoardMessageCharacters = 80;
constexpr int32_t kBoardMessageBytes = 4 * kBoardMessageCharacters;  // UTF-8

// The colours the board is painted in.
enum class BoardColourSet { kColour, kGray, kMonochrome };

// A colour screen shows true colours, or gray scales when the players did not
// answer colours; a monochrome screen has one set of its own.
BoardColourSet ColourSetFor(TextMode display_kind, bool answered_colour);

// How the board waits after drawing the message.
enum class BoardWait {
  kKey,       // until a key is struck
  kTimedKey,  // until a key is struck or the time runs out, the time left shown
  kPause,     // for the time given, reading no key
  kNone,      // not at all
};

// Which list of a column holds the entry marked with the arrow.
enum class MarkedList { kNone, kSaveList, kDeleteList };

struct BoardMark {
  int32_t column = 0;  // 1 to the number of columns
  MarkedList list = MarkedList::kNone;
  int32_t index = 0;  // entry from 1
};

// One player's column. Entry k of a list is at [k - 1].
struct BoardColumn {
  char name[kBoardNameBytes] = {};  // `name_length` bytes in use
  int32_t name_length = 0;
  WordField target_word = BlankWord();
  WordField save_list[kBoardListCapacity] = {};
  int32_t save_count = 0;
  WordField delete_list[kBoardListCapacity] = {};
  int32_t delete_count = 0;
};

// Everything one board shows, and how it waits.
struct BoardContent {
  int32_t word_length = 3;  // letters shown of every word
  int32_t column_count = 1;
  BoardColourSet colours = BoardColourSet::kColour;
  WordField start_word = BlankWord();         // highlighted in every column, like a column's target
  BoardColumn columns[kBoardColumnCapacity];  // column p at [p - 1]
  char message[kBoardMessageBytes] = {};      // `message_length` bytes in use
  int32_t message_length = 0;
  BoardMark mark;
  BoardWait wait = BoardWait::kNone;
  float seconds = 0.0f;  // of a timed wait or a pause
  // Ours: a key wait first lets this much time pass, dropping the keys struck
  // meanwhile (those meant for the screen before), and then reads keys.
  int32_t keys_dropped_milliseconds = 0;
};

// The key that ended the wait: none after a pause, after a timed wait that
// ran out, or when nothing was waited for.
struct BoardKey {
  bool struck = false;
  char key = '\0';
};

// Draws the board, then waits as `board.wait` says (kTimedKey against
// `board.seconds`, the time left shown after the message). Counts that leave
// a column no room for a word stop the program with "Error number KDX08;
// STOP". Entries a column has no room for are not drawn.
BoardKey BoardView(const BoardContent& board);

// How many characters of a name stand whole over its column, leaving a blank
// beside it, on a board of this many columns: ten up to seven columns, nine
// with eight, seven with nine. A longer name is cut to this.
int32_t BoardNameRoom(int32_t column_count);

// Whether a column of the board has room for every entry of lists this long:
// its entries never pass into the next column or past column 80, so a column
// holds as many sub-columns of 18 rows as fit in it whole.
bool BoardColumnHolds(int32_t column_count, int32_t word_length, int32_t save_count,
                      int32_t delete_count);

}  // namespace lockup
