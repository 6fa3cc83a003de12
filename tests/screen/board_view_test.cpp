#include "screen/board_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "screen/terminal.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using testing::Word;

// Distinct words of any length from 3 to 5: "aaa", "aab", ... by number.
std::string NumberedWord(int32_t number, int32_t word_length) {
  std::string letters(static_cast<size_t>(word_length), 'a');
  for (int32_t k = word_length - 1; k >= 0 && number > 0; --k, number /= 26) {
    letters[static_cast<size_t>(k)] = static_cast<char>('a' + number % 26);
  }
  return letters;
}

class Board : public ::testing::Test {
 protected:
  void SetUp() override { ResetScriptedTerminal(); }

  // Columns "P1" ... with the shared start word "sta.." and a target each;
  // every save list holds just the puzzle words; no wait.
  void SetUpBoard(int32_t columns, int32_t word_length) {
    board->column_count = columns;
    board->word_length = word_length;
    board->start_word = Word(std::string(static_cast<size_t>(word_length), 's'));
    for (int32_t p = 1; p <= columns; ++p) {
      BoardColumn& column = Column(p);
      std::string name = "P";
      name += std::to_string(p);  // not "P" + ...: GCC 12 -O3 warns falsely of -Wrestrict
      name.copy(column.name, name.size());
      column.name_length = static_cast<int32_t>(name.size());
      column.target_word = Word(std::string(static_cast<size_t>(word_length), 'z'));
      column.target_word.letters[0] = static_cast<char>('a' + p);
      column.save_list[0] = board->start_word;
      column.save_list[1] = column.target_word;
      column.save_count = 2;
      column.delete_count = 0;
    }
    board->wait = BoardWait::kNone;
  }

  BoardColumn& Column(int32_t p) { return board->columns[p - 1]; }
  void AddSaved(int32_t p, std::string_view letters) {
    BoardColumn& column = Column(p);
    column.save_list[column.save_count++] = Word(letters);
  }
  void AddDeleted(int32_t p, std::string_view letters) {
    BoardColumn& column = Column(p);
    column.delete_list[column.delete_count++] = Word(letters);
  }
  // Fills the save list up to `count` entries with numbered words.
  void FillSaves(int32_t p, int32_t count) {
    while (Column(p).save_count < count) {
      AddSaved(p, NumberedWord(Column(p).save_count + 1, board->word_length));
    }
  }
  void SetMessage(std::string_view text) {
    text.copy(board->message, text.size());
    board->message_length = static_cast<int32_t>(text.size());
  }
  void Wait(BoardWait wait, float seconds) {
    board->wait = wait;
    board->seconds = seconds;
  }

  std::unique_ptr<BoardContent> board = std::make_unique<BoardContent>();
};

// Up to `length` characters from (row, column), no further than column 80.
std::string TextAt(int32_t row, int32_t column, int32_t length) {
  std::string text;
  for (int32_t k = 0; k < length && column + k <= kScreenColumns; ++k) {
    text += static_cast<char>(ScreenCellAt(row, column + k).character);
  }
  return text;
}

struct ArrowSpot {
  int32_t row = 0;
  int32_t column = 0;
  int32_t count = 0;
};

ArrowSpot FindArrows() {
  ArrowSpot spot;
  for (int32_t row = 1; row <= kScreenRows; ++row) {
    for (int32_t column = 1; column <= kScreenColumns; ++column) {
      if (ScreenCellAt(row, column).character == static_cast<char32_t>(kArrowCharacter)) {
        spot = {row, column, spot.count + 1};
      }
    }
  }
  return spot;
}

TEST_F(Board, ShowsTheTitleAndTheMessageLine) {
  SetUpBoard(2, 4);
  SetMessage("Game over; thank you.");
  BoardView(*board);
  EXPECT_EQ(ScreenRow(1), std::string(28, ' ') + "LETTER LOCKUP");
  EXPECT_EQ(ScreenCellAt(1, 29).text_colour, kYellow);
  EXPECT_EQ(ScreenCellAt(1, 29).background, kBlack);
  EXPECT_EQ(ScreenRow(24), "Game over; thank you.");
  EXPECT_EQ(ScreenRow(25), "");
}

// The layout examples: the first word column of player 1, the column width
// and the pitch of the sub-columns, read off the screen. Entry 19 of a save
// list stands at row 5 of the second sub-column where the column has room
// for one; where it has not, the column ends with entry 18.
struct LayoutCase {
  int32_t players;
  int32_t word_length;
  int32_t column_width;
  int32_t first_word_column;
  int32_t pitch;
  bool second_sub_column;
};

TEST_F(Board, PlacesTheColumnsAndSubColumnsAsTheLayoutRulesSay) {
  const LayoutCase cases[] = {
      {2, 4, 40, 1, 4, true},   {3, 3, 26, 3, 6, true},  {3, 5, 26, 3, 7, true},
      {6, 5, 13, 4, 10, false}, {9, 3, 8, 6, 6, false},  {8, 5, 10, 4, 0, false},
      {9, 4, 8, 7, 0, false},   {8, 4, 10, 2, 7, false}, {9, 5, 8, 7, 10, false},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.players << " players, " << c.word_length << " letters");
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(c.players, c.word_length);
    for (int32_t p = 1; p <= c.players; ++p) FillSaves(p, 19);
    BoardView(*board);

    const std::string start(static_cast<size_t>(c.word_length), 's');
    const std::string entry_18 = NumberedWord(18, c.word_length);
    const std::string entry_19 = NumberedWord(19, c.word_length);
    for (int32_t p = 1; p <= c.players; ++p) {
      SCOPED_TRACE(::testing::Message() << "player " << p);
      const int32_t word_column = c.first_word_column + (p - 1) * c.column_width;
      EXPECT_EQ(TextAt(5, word_column, c.word_length), start);
      if (p == 1 && word_column > 1) {
        EXPECT_EQ(ScreenCellAt(5, word_column - 1).character, U' ');
      }
      EXPECT_EQ(TextAt(22, word_column, c.word_length), entry_18);
      if (c.second_sub_column) {
        EXPECT_EQ(TextAt(5, word_column + c.pitch, c.word_length), entry_19);
      }
    }
    if (!c.second_sub_column) {
      EXPECT_EQ(ScreenRow(5).find(entry_19), std::string::npos) << ScreenRow(5);
    }
  }
}

TEST_F(Board, BlankRowBetweenTheListsFallsAwayAtTheFootOfASubColumn) {
  struct Case {
    int32_t save_count;
    int32_t first_deleted_row;
    int32_t first_deleted_sub_column;
  };
  const Case cases[] = {{2, 8, 1}, {16, 22, 1}, {17, 5, 2}, {18, 5, 2}, {19, 7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.save_count << " saved");
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(2, 4);  // sub-columns at 1, 5, 9, ...
    FillSaves(1, c.save_count);
    AddDeleted(1, "dddd");
    AddDeleted(1, "eeee");
    BoardView(*board);
    const int32_t column = 1 + (c.first_deleted_sub_column - 1) * 4;
    EXPECT_EQ(TextAt(c.first_deleted_row, column, 4), "dddd");
    const int32_t next_row = c.first_deleted_row == 22 ? 5 : c.first_deleted_row + 1;
    const int32_t next_column = c.first_deleted_row == 22 ? column + 4 : column;
    EXPECT_EQ(TextAt(next_row, next_column, 4), "eeee");
  }
}

TEST_F(Board, NamesAreCentredOverTheirColumns) {
  struct Case {
    int32_t players;
    int32_t player;
    std::string_view name;
    int32_t column;
  };
  const Case cases[] = {
      {1, 1, "Ann", 39},         // 0 + 40 - 1
      {3, 2, "Bob", 39},         // 1 + 26 + 13 - 1
      {7, 1, "Al", 6},           // odd width 11: 1 + 5 - 1 + 1
      {7, 7, "Maximilian", 68},  // 2 + 66 + 5 - 5 + 1: ten letters fit in eleven
      {8, 1, "Maximilian", 1},   // cut to nine letters: 0 + 5 - 4
      {9, 9, "Christophe", 69},  // cut to seven letters: 4 + 64 + 4 - 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(c.players, 3);
    BoardColumn& column = Column(c.player);
    c.name.copy(column.name, c.name.size());
    column.name_length = static_cast<int32_t>(c.name.size());
    BoardView(*board);
    const std::string_view shown = c.name.substr(0, static_cast<size_t>(80 / c.players - 1));
    EXPECT_EQ(TextAt(3, c.column, static_cast<int32_t>(shown.size()) + 1),
              std::string(shown) + " ");
    EXPECT_EQ(ScreenCellAt(3, c.column).text_colour, kWhite);
    if (c.column > 1) {
      EXPECT_EQ(ScreenCellAt(3, c.column - 1).character, U' ');
    }
  }
}

TEST_F(Board, TenLetterNamesOfEightOrNinePlayersAreCutToLeaveABlank) {
  const std::string_view names[] = {"Alexandria", "Bernadette", "Christophe",
                                    "Evangeline", "Fitzgerald", "Gwendolyne",
                                    "Hildegarde", "Maximilian", "Jacqueline"};
  for (const int32_t players : {8, 9}) {
    SCOPED_TRACE(players);
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(players, 3);
    for (int32_t p = 1; p <= players; ++p) {
      names[p - 1].copy(Column(p).name, names[p - 1].size());
      Column(p).name_length = 10;
    }
    BoardView(*board);
    std::string row_3(players == 9 ? 4 : 0, ' ');
    for (int32_t p = 1; p <= players; ++p) {
      if (p > 1) row_3 += ' ';
      row_3 += names[p - 1].substr(0, players == 9 ? 7 : 9);
    }
    EXPECT_EQ(ScreenRow(3), row_3);
  }
}

// Every count of players and letters the setup accepts draws its board; only
// counts it cannot give stop the program.
TEST_F(Board, EverySetupDrawsItsBoardAndOtherCountsStop) {
  for (int32_t players = 1; players <= 9; ++players) {
    for (int32_t word_length = 3; word_length <= 5; ++word_length) {
      SCOPED_TRACE(::testing::Message() << players << " players, " << word_length << " letters");
      ResetScriptedTerminal();
      *board = BoardContent{};
      SetUpBoard(players, word_length);
      BoardView(*board);
      const std::string row_3 = ScreenRow(3);
      for (int32_t p = 1; p <= players; ++p) {
        EXPECT_NE(row_3.find("P" + std::to_string(p)), std::string::npos) << row_3;
      }
      const std::string start(static_cast<size_t>(word_length), 's');
      const std::string row_5 = ScreenRow(5);
      int32_t starts_shown = 0;
      for (auto at = row_5.find(start); at != std::string::npos; at = row_5.find(start, at + 1)) {
        ++starts_shown;
      }
      EXPECT_EQ(starts_shown, players) << row_5;
    }
  }
  struct Case {
    int32_t columns;
    int32_t word_length;
  };
  for (const Case& c : {Case{0, 3}, Case{10, 3}, Case{2, 2}, Case{2, 6}}) {
    SCOPED_TRACE(::testing::Message() << c.columns << " columns, " << c.word_length << " letters");
    ResetScriptedTerminal();
    *board = BoardContent{};
    board->column_count = c.columns;
    board->word_length = c.word_length;
    const ScriptedStop stop = testing::RunUntilStop([&] { BoardView(*board); });
    EXPECT_EQ(stop.last_words, "Error number KDX08; STOP");
    EXPECT_EQ(stop.status, kExitError);
  }
}

// The two setups whose columns are two words wide: one sub-column each, the
// word centred with the arrow's room after it; every column full to its
// room, each word where the layout puts it.
TEST_F(Board, FullColumnsOfTheNarrowestSetupsStayInTheirColumns) {
  struct Case {
    int32_t players;
    int32_t word_length;
    int32_t first_word_column;
  };
  for (const Case& c : {Case{8, 5, 4}, Case{9, 4, 7}}) {
    SCOPED_TRACE(::testing::Message() << c.players << " players, " << c.word_length << " letters");
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(c.players, c.word_length);
    const auto word = [&](int32_t p, int32_t slot) {
      return NumberedWord(p * 100 + slot, c.word_length);
    };
    // Eleven saves, the blank row, six deletes: one sub-column of 18.
    for (int32_t p = 1; p <= c.players; ++p) {
      for (int32_t slot = 2; slot < 11; ++slot) AddSaved(p, word(p, slot));
      for (int32_t slot = 12; slot < 18; ++slot) AddDeleted(p, word(p, slot));
      EXPECT_TRUE(
          BoardColumnHolds(c.players, c.word_length, Column(p).save_count, Column(p).delete_count));
      EXPECT_FALSE(BoardColumnHolds(c.players, c.word_length, Column(p).save_count,
                                    Column(p).delete_count + 1));
    }
    board->mark = {c.players, MarkedList::kDeleteList, 6};
    BoardView(*board);
    const int32_t column_width = 80 / c.players;
    for (int32_t p = 1; p <= c.players; ++p) {
      for (int32_t slot = 0; slot < 18; ++slot) {
        const int32_t row = 5 + slot;
        const int32_t column = c.first_word_column + (p - 1) * column_width;
        std::string expected = slot == 0    ? std::string(static_cast<size_t>(c.word_length), 's')
                               : slot == 1  ? std::string(Column(p).target_word.letters,
                                                          static_cast<size_t>(c.word_length))
                               : slot == 11 ? std::string(static_cast<size_t>(c.word_length), ' ')
                                            : word(p, slot);
        EXPECT_EQ(TextAt(row, column, c.word_length), expected)
            << "player " << p << ", slot " << slot;
      }
    }
    // The last column's mark stands right after its word, inside the screen.
    const ArrowSpot arrow = FindArrows();
    EXPECT_EQ(arrow.count, 1);
    EXPECT_EQ(arrow.row, 22);
    EXPECT_EQ(arrow.column, c.first_word_column + (c.players - 1) * column_width + c.word_length);
  }
}

TEST_F(Board, EntriesStopAtTheRoomOfTheirColumn) {
  // Three players, three letters: four sub-columns; a fifth would start at
  // column 27, the last of player 1's, and run into player 2's words at 29.
  SetUpBoard(3, 3);
  FillSaves(1, 60);
  for (int32_t k = 0; k < 12; ++k) AddDeleted(1, NumberedWord(500 + k, 3));
  EXPECT_FALSE(BoardColumnHolds(3, 3, 60, 12));
  EXPECT_TRUE(BoardColumnHolds(3, 3, 60, 11));
  board->mark = {1, MarkedList::kDeleteList, 12};
  BoardView(*board);
  EXPECT_EQ(TextAt(22, 21, 3), NumberedWord(510, 3));  // the column's last room
  EXPECT_EQ(TextAt(5, 27, 3), "  s");
  EXPECT_EQ(FindArrows().count, 0);

  // Nine players, three letters: one sub-column each; the 19th entry would
  // stand at columns 12 to 14, under the next player's name.
  ResetScriptedTerminal();
  *board = BoardContent{};
  SetUpBoard(9, 3);
  FillSaves(1, 19);
  board->mark = {1, MarkedList::kSaveList, 19};
  BoardView(*board);
  EXPECT_EQ(TextAt(5, 6, 11), "sss     sss");
  EXPECT_EQ(TextAt(22, 6, 3), NumberedWord(18, 3));
  EXPECT_EQ(FindArrows().count, 0);
}

TEST_F(Board, TheArrowIsCutAtItsColumnsEdge) {
  // Four players, four letters: five sub-columns of 20 columns, the fifth at
  // columns 17 to 20, so the arrow after its words would stand in player 2's
  // column. Sixty saves and fourteen deletes reach row 7 of the fifth.
  SetUpBoard(4, 4);
  FillSaves(1, 60);
  for (int32_t k = 0; k < 14; ++k) AddDeleted(1, NumberedWord(500 + k, 4));
  board->mark = {1, MarkedList::kDeleteList, 14};
  BoardView(*board);
  EXPECT_EQ(TextAt(7, 17, 4), NumberedWord(513, 4));
  EXPECT_EQ(ScreenCellAt(7, 21).character, U' ');
  EXPECT_EQ(FindArrows().count, 0);
  // In the first sub-column the arrow stands after the word as always, where
  // the second sub-column's words are drawn over it.
  board->mark = {1, MarkedList::kSaveList, 10};
  BoardView(*board);
  EXPECT_EQ(FindArrows().count, 0);
  EXPECT_EQ(TextAt(14, 5, 4), NumberedWord(28, 4));
  // Where nothing stands after the word, the arrow shows.
  board->mark = {1, MarkedList::kDeleteList, 11};
  BoardView(*board);
  EXPECT_EQ(FindArrows().count, 1);
  EXPECT_EQ(ScreenCellAt(22, 17).character, static_cast<char32_t>(kArrowCharacter));
}

// Eight players with five letters and nine with four: the columns are as wide
// as two words. Filled to the room BoardColumnHolds gives them, no word of a
// column touches a neighbour's, and every entry shows the arrow after it,
// inside its own column.
TEST_F(Board, CrowdedColumnsKeepABlankBetweenThemAndShowEveryArrow) {
  struct Case {
    int32_t players;
    int32_t word_length;
  };
  for (const Case& c : {Case{8, 5}, Case{9, 4}}) {
    SCOPED_TRACE(::testing::Message() << c.players << " players, " << c.word_length << " letters");
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(c.players, c.word_length);
    // Saves and deletes by turns, as far as the column holds them.
    int32_t number = 1;
    for (int32_t p = 1; p <= c.players; ++p) {
      for (bool room = true; room;) {
        room = false;
        if (BoardColumnHolds(c.players, c.word_length, Column(p).save_count + 1,
                             Column(p).delete_count)) {
          AddSaved(p, NumberedWord(number++, c.word_length));
          room = true;
        }
        if (BoardColumnHolds(c.players, c.word_length, Column(p).save_count,
                             Column(p).delete_count + 1)) {
          AddDeleted(p, NumberedWord(number++, c.word_length));
          room = true;
        }
      }
    }
    ASSERT_GE(Column(1).save_count + Column(1).delete_count, 17);
    BoardView(*board);
    const int32_t column_width = 80 / c.players;
    const int32_t left_margin = (80 - column_width * c.players) / 2;
    for (int32_t row = 5; row <= 22; ++row) {
      const std::string text = ScreenRow(row);
      for (int32_t p = 1; p < c.players; ++p) {
        const auto last_of_p = static_cast<size_t>(left_margin + p * column_width - 1);
        if (last_of_p + 1 >= text.size()) continue;
        EXPECT_TRUE(text[last_of_p] == ' ' || text[last_of_p + 1] == ' ')
            << "columns " << p << " and " << p + 1 << " touch in row " << row << ": " << text;
      }
    }
    // The arrow of every entry of the first and the last column.
    for (const int32_t p : {1, c.players}) {
      const int32_t first = left_margin + 1 + (p - 1) * column_width;
      const int32_t last = first + column_width - 1;
      const struct {
        MarkedList list;
        int32_t count;
        const WordField* words;
      } lists[] = {{MarkedList::kSaveList, Column(p).save_count, Column(p).save_list},
                   {MarkedList::kDeleteList, Column(p).delete_count, Column(p).delete_list}};
      for (const auto& list : lists) {
        for (int32_t k = 1; k <= list.count; ++k) {
          SCOPED_TRACE(::testing::Message() << "player " << p << ", list "
                                            << static_cast<int>(list.list) << ", entry " << k);
          ResetScriptedTerminal();
          board->mark = {p, list.list, k};
          BoardView(*board);
          const ArrowSpot arrow = FindArrows();
          ASSERT_EQ(arrow.count, 1);
          EXPECT_GE(arrow.column - c.word_length, first);
          EXPECT_LE(arrow.column, last);
          EXPECT_EQ(TextAt(arrow.row, arrow.column - c.word_length, c.word_length),
                    std::string(list.words[k - 1].letters, static_cast<size_t>(c.word_length)));
        }
      }
    }
  }
}

TEST_F(Board, AColumnHoldsWhatItsSubColumnsHaveRoomFor) {
  struct Case {
    int32_t columns;
    int32_t word_length;
    int32_t saves;
    int32_t deletes;
    bool holds;
  };
  const Case cases[] = {
      {9, 3, 18, 0, true},  {9, 3, 19, 0, false},  // one sub-column
      {9, 3, 16, 1, true},  {9, 3, 16, 2, false},  // the blank row counts
      {9, 3, 17, 1, false},                        // the blank row at 22 puts it further
      {9, 4, 18, 0, true},  {9, 4, 19, 0, false},  // one sub-column
      {9, 4, 16, 1, true},  {9, 4, 16, 2, false},  {8, 5, 18, 0, true},  {8, 5, 16, 2, false},
      {3, 3, 60, 11, true}, {3, 3, 60, 12, false}, {4, 4, 60, 14, true}, {2, 4, 60, 60, true},
      {1, 5, 60, 60, true}, {6, 5, 2, 16, false},  {6, 5, 2, 15, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardColumnHolds(c.columns, c.word_length, c.saves, c.deletes), c.holds)
        << c.columns << " columns, " << c.word_length << " letters, " << c.saves << " saves, "
        << c.deletes << " deletes";
  }
}

TEST_F(Board, MarksTheLastMoveWithAnArrowAfterTheWord) {
  struct Case {
    BoardMark mark;
    int32_t row;  // 0: no arrow
    int32_t column;
  };
  // Two players, four letters: player 2's words start at column 41.
  const Case cases[] = {
      {{1, MarkedList::kSaveList, 3}, 7, 5},
      {{2, MarkedList::kDeleteList, 1}, 9, 45},
      {{2, MarkedList::kNone, 1}, 0, 0},
      {{1, MarkedList::kSaveList, 4}, 0, 0},    // beyond the save list
      {{2, MarkedList::kDeleteList, 2}, 0, 0},  // beyond the delete list
      {{3, MarkedList::kSaveList, 1}, 0, 0},    // beyond the columns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.mark.column << " " << static_cast<int>(c.mark.list) << " " << c.mark.index);
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(2, 4);
    AddSaved(1, "save");
    AddSaved(2, "keep");
    AddDeleted(1, "gone");
    AddDeleted(2, "lost");
    board->mark = c.mark;
    BoardView(*board);
    const ArrowSpot arrow = FindArrows();
    if (c.row == 0) {
      EXPECT_EQ(arrow.count, 0);
      continue;
    }
    ASSERT_EQ(arrow.count, 1);
    EXPECT_EQ(arrow.row, c.row);
    EXPECT_EQ(arrow.column, c.column);
    EXPECT_EQ(TextAt(c.row, c.column + 1, 3), "   ");
    // In the word's own colours.
    const ScreenCell& word_cell = ScreenCellAt(c.row, c.column - 1);
    EXPECT_EQ(ScreenCellAt(c.row, c.column).text_colour, word_cell.text_colour);
    EXPECT_EQ(ScreenCellAt(c.row, c.column).background, word_cell.background);
  }
}

TEST_F(Board, ColoursFollowTheDisplayKind) {
  struct Case {
    BoardColourSet colours;
    int8_t normal_text;
    int8_t delete_text;
    int8_t puzzle_background;
    int8_t puzzle_text;
  };
  const Case cases[] = {
      {BoardColourSet::kColour, kWhite, kLightCyan, kLightBlue, kWhite},
      {BoardColourSet::kGray, kLightGray, kLightMagenta, kLightGray, kBlack},
      {BoardColourSet::kMonochrome, kWhite, kWhite, kWhite, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.colours));
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(2, 4);
    board->colours = c.colours;
    // Player 2 saves player 1's target: in his column it is a saved word.
    AddSaved(2, std::string_view(Column(1).target_word.letters, 4));
    AddDeleted(2, "gone");
    SetMessage("Hello");
    BoardView(*board);

    const auto expect_colours = [](int32_t row, int32_t column, int8_t text, int8_t background) {
      SCOPED_TRACE(::testing::Message() << "row " << row << ", column " << column);
      for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(ScreenCellAt(row, column + k).text_colour, text);
        EXPECT_EQ(ScreenCellAt(row, column + k).background, background);
      }
    };
    for (const int32_t column : {1, 41}) {
      expect_colours(5, column, c.puzzle_text, c.puzzle_background);  // start word
      expect_colours(6, column, c.puzzle_text, c.puzzle_background);  // own target
    }
    expect_colours(7, 41, c.normal_text, kBlack);  // another player's target, saved
    expect_colours(9, 41, c.delete_text, kBlack);
    EXPECT_EQ(TextAt(9, 41, 4), "gone");
    EXPECT_EQ(ScreenCellAt(24, 1).text_colour, c.normal_text);
    EXPECT_EQ(ScreenCellAt(24, 1).background, kBlack);
    EXPECT_EQ(ScreenCellAt(1, 29).text_colour, kYellow);
    EXPECT_EQ(ScreenCellAt(3, 59).text_colour, kWhite);  // "P2"
    EXPECT_EQ(ScreenCellAt(3, 59).character, U'P');
  }
}

TEST_F(Board, NothingPassesTheScreenEdgeOrWraps) {
  SetUpBoard(9, 3);  // player 9's room ends at column 76
  FillSaves(9, 40);
  board->mark = {9, MarkedList::kSaveList, 24};
  BoardView(*board);
  EXPECT_EQ(TextAt(22, 70, 3), NumberedWord(18, 3));
  EXPECT_EQ(TextAt(5, 76, 5), "     ");
  EXPECT_EQ(FindArrows().count, 0);
  for (int32_t row = 5; row <= 23; ++row) {
    EXPECT_EQ(TextAt(row, 1, 5), "     ") << "row " << row << " took a wrapped word";
  }
}

TEST_F(Board, ATimedWaitShowsTheTimeLeftAfterTheMessage) {
  SetUpBoard(2, 4);
  SetMessage("Your move");
  Wait(BoardWait::kTimedKey, 120.0f);
  ScriptKeysAt(0.5, "w");
  const BoardKey result = BoardView(*board);
  EXPECT_EQ(ScreenRow(24), "Your move  (02:00)");
  EXPECT_TRUE(result.struck);
  EXPECT_EQ(result.key, 'w');
  EXPECT_NEAR(ScriptedSeconds(), 0.5, 0.02);
}

TEST_F(Board, TheTimeFieldFollowsTheMessageLengthAndIsCutAtColumn80) {
  struct Case {
    int32_t message_length;
    std::string_view row_24_from_message_end;
  };
  const Case cases[] = {
      {0, "  (02:00)"},
      {75, "  (02"},
      {79, " "},
      {80, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message_length);
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(2, 4);
    SetMessage(std::string(static_cast<size_t>(c.message_length), 'm'));
    Wait(BoardWait::kTimedKey, 120.0f);
    ScriptKeysAt(0.5, "w");
    BoardView(*board);
    std::string row_24 = GridRowText(ScriptedScreen(), 24);
    EXPECT_EQ(row_24.substr(0, static_cast<size_t>(c.message_length)),
              std::string(static_cast<size_t>(c.message_length), 'm'));
    row_24 = row_24.substr(static_cast<size_t>(c.message_length));
    EXPECT_EQ(row_24.substr(0, c.row_24_from_message_end.size()), c.row_24_from_message_end);
    EXPECT_EQ(ScreenRow(25), "");
  }
}

TEST_F(Board, AMessageIsNeverReadPastItsLength) {
  SetUpBoard(1, 3);
  SetMessage("Visible part and hidden part");
  board->message_length = 12;
  BoardView(*board);
  EXPECT_EQ(ScreenRow(24), "Visible part");
}

TEST_F(Board, WaitsForAKeyWithoutLimit) {
  SetUpBoard(2, 4);
  Wait(BoardWait::kKey, 0.0f);
  ScriptKeysAt(600.0, "y");
  const BoardKey result = BoardView(*board);
  EXPECT_TRUE(result.struck);
  EXPECT_EQ(result.key, 'y');
  EXPECT_NEAR(ScriptedSeconds(), 600.0, 0.02);
}

// A key wait that first drops keys: those struck up to its end (and those
// waiting) answer nothing; the first after it ends the wait. A Ctrl-C among
// the dropped keys still ends the run.
TEST_F(Board, AKeyWaitCanFirstDropTheKeysStruckForAWhile) {
  struct Case {
    BoardWait wait;
    double first_counted;  // virtual seconds
  };
  for (const Case c : {Case{BoardWait::kKey, 0.31}, Case{BoardWait::kTimedKey, 0.31}}) {
    SCOPED_TRACE(static_cast<int>(c.wait));
    ResetScriptedTerminal();
    *board = BoardContent{};
    SetUpBoard(2, 4);
    SetMessage("Your move");
    Wait(c.wait, 60.0f);
    board->keys_dropped_milliseconds = 300;
    ScriptKeys("ab");
    ScriptKeysAt(0.1, "c");
    ScriptKeysAt(0.3, "d");
    ScriptKeysAt(c.first_counted, "w");
    const BoardKey result = BoardView(*board);
    EXPECT_TRUE(result.struck);
    EXPECT_EQ(result.key, 'w');
    EXPECT_NEAR(ScriptedSeconds(), c.first_counted, 0.005);
    EXPECT_EQ(UnreadKeyCount(), 0);
    // The time limit runs from the end of the drop.
    if (c.wait == BoardWait::kTimedKey) {
      EXPECT_EQ(ScreenRow(24), "Your move  (01:00)");
    }
  }
  ResetScriptedTerminal();
  *board = BoardContent{};
  SetUpBoard(2, 4);
  Wait(BoardWait::kKey, 0.0f);
  board->keys_dropped_milliseconds = 300;
  ScriptKeysAt(0.1, "a\x03");
  const ScriptedStop stop = testing::RunUntilStop([&] { BoardView(*board); });
  EXPECT_EQ(stop.last_words, "^C");
  EXPECT_EQ(stop.status, kExitCtrlC);
}

TEST_F(Board, APauseTakesNoKey) {
  SetUpBoard(2, 4);
  Wait(BoardWait::kPause, 0.6f);
  ScriptKeys("y");
  const BoardKey result = BoardView(*board);
  EXPECT_FALSE(result.struck);
  EXPECT_EQ(result.key, '\0');
  EXPECT_EQ(UnreadKeyCount(), 1);
  EXPECT_NEAR(ScriptedSeconds(), 0.6, 0.02);
}

TEST_F(Board, WithoutAWaitReturnsAtOnceReadingNoKey) {
  SetUpBoard(2, 4);
  Wait(BoardWait::kNone, 5.0f);
  ScriptKeys("y");
  const BoardKey result = BoardView(*board);
  EXPECT_FALSE(result.struck);
  EXPECT_EQ(UnreadKeyCount(), 1);
  EXPECT_EQ(ScriptedSeconds(), 0.0);
}

TEST_F(Board, CtrlCDuringAWaitEndsTheRun) {
  SetUpBoard(2, 4);
  Wait(BoardWait::kKey, 0.0f);
  ScriptKeysAt(1.0, "\x03");
  const ScriptedStop stop = testing::RunUntilStop([&] { BoardView(*board); });
  EXPECT_EQ(stop.last_words, "^C");
  EXPECT_EQ(stop.status, kExitCtrlC);
}

}  // namespace
}  // namespace lockup
