#include "screen/board_view.h"

#include <cstring>
#include <string_view>

#include "screen/clock_and_keys.h"
#include "screen/terminal.h"
#include "screen/text_cells.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

constexpr std::string_view kTitle = "LETTER LOCKUP";
constexpr int32_t kTitleRow = 1;
constexpr int32_t kTitleColumn = 29;
constexpr int32_t kNameRow = 3;
constexpr int32_t kFirstEntryRow = 5;
constexpr int32_t kLastEntryRow = 22;
constexpr int32_t kEntriesPerSubColumn = kLastEntryRow - kFirstEntryRow + 1;
constexpr int32_t kMessageRow = 24;
// The PC shows code 27 as a left arrow; the blanks clear what stood after it.
constexpr char kArrowMark[] = {kArrowCharacter, ' ', ' ', ' '};
// " (" and room for the time left, written after the message of a timed wait.
constexpr std::string_view kTimeFieldFrame = " (                ";
constexpr int32_t kTimeFieldOffset = 2;  // from the frame's start to the time

struct BoardColours {
  int32_t normal_text;
  int32_t delete_text;
  int32_t puzzle_background;
  int32_t puzzle_text;
};

constexpr BoardColours kColourSet{kWhite, kLightCyan, kLightBlue, kWhite};
constexpr BoardColours kGraySet{kLightGray, kLightMagenta, kLightGray, kBlack};
constexpr BoardColours kMonochromeSet{kWhite, kWhite, kWhite, kBlack};

const BoardColours& ColoursFor(BoardColourSet set) {
  switch (set) {
    case BoardColourSet::kGray:
      return kGraySet;
    case BoardColourSet::kMonochrome:
      return kMonochromeSet;
    case BoardColourSet::kColour:
      break;
  }
  return kColourSet;
}

// Where the entries of a player's column go: down rows 5 to 22 of a
// sub-column, then on in the next sub-column to the right, as long as the
// column has room for a whole word there.
struct BoardLayout {
  int32_t word_length;
  int32_t column_width;
  int32_t left_margin;
  int32_t before_word;  // blank columns before each word of a sub-column
  int32_t after_word;   // blank columns after them, besides `before_word`
  int32_t sub_columns;  // those whose words end inside the column
};

// From the start of a player's column to the first letter of a sub-column.
int32_t SubColumnOffset(const BoardLayout& layout, int32_t sub_column) {
  const int32_t pitch = layout.word_length + 2 * layout.before_word + layout.after_word;
  return sub_column * layout.before_word + (sub_column - 1) * (pitch - layout.before_word);
}

// Counts that make no board give no sub-columns.
BoardLayout LayoutFor(int32_t column_count, int32_t word_length) {
  BoardLayout layout{};
  if (column_count < 1 || column_count > kBoardColumnCapacity || word_length < 1 ||
      word_length > kWordFieldWidth) {
    return layout;
  }
  layout.word_length = word_length;
  layout.column_width = kScreenColumns / column_count;
  layout.left_margin = (kScreenColumns - layout.column_width * column_count) / 2;
  const int32_t spare = layout.column_width % word_length;
  layout.before_word = spare / 2 + spare % 2;
  layout.after_word = spare / 2;
  // Ours: eight players with five letters and nine with four have columns two
  // words wide and no blank to spare. Packed side by side, their words would
  // touch the next column's and the second sub-column's arrow would stand in
  // it; they get one sub-column each instead, the word centred in the column
  // with room for the arrow after it.
  const bool crowded = layout.column_width / (word_length + 1) - (spare == 0 ? 1 : 0) <= 0;
  if (crowded) {
    const int32_t room = layout.column_width - word_length;
    layout.before_word = room / 2 + room % 2;
    layout.after_word = room / 2;
    layout.sub_columns = 1;
    return layout;
  }
  while (SubColumnOffset(layout, layout.sub_columns + 1) + word_length <= layout.column_width) {
    ++layout.sub_columns;
  }
  return layout;
}

int32_t ColumnStart(const BoardLayout& layout, int32_t player) {
  return layout.left_margin + 1 + (player - 1) * layout.column_width;
}

int32_t ColumnEnd(const BoardLayout& layout, int32_t player) {
  return layout.left_margin + player * layout.column_width;
}

// Writes the text from (row, column) in the current colours, cut after
// `last_column` (at most the screen's right edge) so that nothing runs into
// the next player's column or wraps onto the next row.
void WriteUpTo(int32_t row, int32_t column, int32_t last_column, std::string_view text) {
  if (last_column > kScreenColumns) last_column = kScreenColumns;
  if (column > last_column) return;
  const int32_t fits = last_column - column + 1;
  SetTextPosition(row, column);
  WriteText(text.substr(0, static_cast<size_t>(BytesForCells(text, fits))));
}

void WriteWithinRow(int32_t row, int32_t column, std::string_view text) {
  WriteUpTo(row, column, kScreenColumns, text);
}

int32_t WithinZeroTo(int32_t value, int32_t limit) {
  if (value < 0) return 0;
  return value > limit ? limit : value;
}

std::string_view TrimmedName(const BoardColumn& column) {
  std::string_view name(column.name,
                        static_cast<size_t>(WithinZeroTo(column.name_length, kBoardNameBytes)));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// A name longer than its column leaves a blank is cut to leave one, so that
// neighbours' names never run together.
void DrawNames(const BoardContent& board, const BoardLayout& layout) {
  SetTextColour(kWhite);
  SetBackgroundColour(kBlack);
  for (int32_t p = 1; p <= board.column_count; ++p) {
    std::string_view name = TrimmedName(board.columns[p - 1]);
    name =
        name.substr(0, static_cast<size_t>(BytesForCells(name, BoardNameRoom(board.column_count))));
    const int32_t column = layout.left_margin + (p - 1) * layout.column_width +
                           layout.column_width / 2 - CellCount(name) / 2 + layout.column_width % 2;
    WriteUpTo(kNameRow, column, ColumnEnd(layout, p), name);
  }
}

// Row and sub-column of the entries of one player's column as they go down.
struct ColumnCursor {
  int32_t row = kFirstEntryRow - 1;
  int32_t sub_column = 1;
};

// Moves one row down; past row 22 the entries go on at row 5 of the
// sub-column that holds entry `entries_before_and_this` of the column.
void StepDown(ColumnCursor& cursor, int32_t entries_before_and_this) {
  ++cursor.row;
  if (cursor.row > kLastEntryRow) {
    cursor.sub_column = entries_before_and_this / kEntriesPerSubColumn + 1;
    cursor.row = kFirstEntryRow;
  }
}

// An entry beyond the column's room is not drawn (the game adds none there);
// an arrow is cut at the column's edge like everything else in it.
void DrawEntry(const BoardLayout& layout, const ColumnCursor& cursor, int32_t player,
               const WordField& word, bool marked) {
  if (cursor.sub_column > layout.sub_columns) return;
  const int32_t column = ColumnStart(layout, player) + SubColumnOffset(layout, cursor.sub_column);
  const int32_t last_column = ColumnEnd(layout, player);
  WriteUpTo(cursor.row, column, last_column,
            std::string_view(word.letters, static_cast<size_t>(layout.word_length)));
  if (marked) {
    WriteUpTo(cursor.row, column + layout.word_length, last_column,
              std::string_view(kArrowMark, sizeof kArrowMark));
  }
}

void DrawColumn(const BoardContent& board, const BoardLayout& layout, const BoardColours& colours,
                int32_t p) {
  const BoardColumn& player = board.columns[p - 1];
  const BoardMark& mark = board.mark;
  const int32_t save_count = WithinZeroTo(player.save_count, kBoardListCapacity);
  const int32_t delete_count = WithinZeroTo(player.delete_count, kBoardListCapacity);
  ColumnCursor cursor;
  for (int32_t k = 1; k <= save_count; ++k) {
    StepDown(cursor, k);
    const WordField& word = player.save_list[k - 1];
    if (SameWord(word, board.start_word, layout.word_length) ||
        SameWord(word, player.target_word, layout.word_length)) {
      SetBackgroundColour(colours.puzzle_background);
      SetTextColour(colours.puzzle_text);
    } else {
      SetBackgroundColour(kBlack);
      SetTextColour(colours.normal_text);
    }
    DrawEntry(layout, cursor, p, word,
              mark.column == p && mark.list == MarkedList::kSaveList && mark.index == k);
  }
  // One blank row between the lists; past row 22 it simply falls away.
  ++cursor.row;
  SetBackgroundColour(kBlack);
  SetTextColour(colours.delete_text);
  for (int32_t k = 1; k <= delete_count; ++k) {
    StepDown(cursor, save_count + k);
    DrawEntry(layout, cursor, p, player.delete_list[k - 1],
              mark.column == p && mark.list == MarkedList::kDeleteList && mark.index == k);
  }
}

}  // namespace

BoardColourSet ColourSetFor(TextMode display_kind, bool answered_colour) {
  if (display_kind == TextMode::kMonochrome) return BoardColourSet::kMonochrome;
  return answered_colour ? BoardColourSet::kColour : BoardColourSet::kGray;
}

int32_t BoardNameRoom(int32_t column_count) {
  if (column_count < 1 || column_count > kBoardColumnCapacity) return 0;
  const int32_t room = kScreenColumns / column_count - 1;
  return room < kBoardNameCharacters ? room : kBoardNameCharacters;
}

bool BoardColumnHolds(int32_t column_count, int32_t word_length, int32_t save_count,
                      int32_t delete_count) {
  const BoardLayout layout = LayoutFor(column_count, word_length);
  if (save_count < 0 || delete_count < 0 || save_count + delete_count > 2 * kBoardListCapacity) {
    return false;
  }
  // The entries go down the column as DrawColumn puts them.
  ColumnCursor cursor;
  for (int32_t k = 1; k <= save_count; ++k) StepDown(cursor, k);
  ++cursor.row;
  for (int32_t k = 1; k <= delete_count; ++k) StepDown(cursor, save_count + k);
  return cursor.sub_column <= layout.sub_columns;
}

BoardKey BoardView(const BoardContent& board) {
  const BoardColours& colours = ColoursFor(board.colours);

  ClearScreen();
  SetTextColour(kYellow);
  SetBackgroundColour(kBlack);
  WriteWithinRow(kTitleRow, kTitleColumn, kTitle);

  // Counts the game never sets are stopped here too rather than divided by.
  const bool counts_usable = board.column_count >= 1 &&
                             board.column_count <= kBoardColumnCapacity && board.word_length >= 3 &&
                             board.word_length <= kPoolEntryWidth;
  if (!counts_usable) StopInternalError(kStopLayoutDoesNotFit);
  const BoardLayout layout = LayoutFor(board.column_count, board.word_length);
  if (layout.sub_columns <= 0) StopInternalError(kStopLayoutDoesNotFit);

  DrawNames(board, layout);
  for (int32_t p = 1; p <= board.column_count; ++p) DrawColumn(board, layout, colours, p);

  const std::string_view whole_message(
      board.message, static_cast<size_t>(WithinZeroTo(board.message_length, kBoardMessageBytes)));
  const std::string_view message = whole_message.substr(
      0, static_cast<size_t>(BytesForCells(whole_message, kBoardMessageCharacters)));
  const int32_t message_cells = CellCount(message);
  SetBackgroundColour(kBlack);
  SetTextColour(colours.normal_text);
  WriteWithinRow(kMessageRow, 1, message);

  BoardKey result;
  switch (board.wait) {
    case BoardWait::kTimedKey:
      WriteWithinRow(kMessageRow, message_cells + 2, kTimeFieldFrame);
      if (board.keys_dropped_milliseconds > 0) DropKeysFor(board.keys_dropped_milliseconds);
      Countdown(board.seconds, true, true, result.struck, result.key, kMessageRow,
                message_cells + 2 + kTimeFieldOffset);
      break;
    case BoardWait::kKey:
      if (board.keys_dropped_milliseconds > 0) DropKeysFor(board.keys_dropped_milliseconds);
      result.key = WaitForKey();
      result.struck = true;
      break;
    case BoardWait::kPause:
      Countdown(board.seconds, false, false, result.struck, result.key, 1, 1);
      break;
    case BoardWait::kNone:
      ShowScreenNow();  // a wait message stays up while the game computes
      break;
  }
  return result;
}

}  // namespace lockup
