/*
 * Keeps the board's message line in the game state and turns that state into a picture for
 * BoardView to draw. The message is a byte buffer with a length and no terminator; SetMessage
 * empties it and AppendToMessage adds to it under both a character and a byte limit. ShowBoard has
 * BoardFor copy the state, then hands the copy over together with the wait asked for. ShowMessage
 * and ReadKeyOnBoard both go through ShowBoard, so the hidden board and the dropped early keys are
 * handled in one place.
 */
#include "game/board_messages.h"

#include <cstring>

#include "screen/text_cells.h"

namespace lockup {

// BoardFor cuts its counts to the game's limits and then copies into the board's arrays, so each
// board array must hold at least as much. The character limits must be equal because the message
// is cut on this side.
static_assert(kMaxPlayers <= kBoardColumnCapacity);
static_assert(kNameBytes <= kBoardNameBytes);
static_assert(kSaveListCapacity <= kBoardListCapacity && kDeleteListCapacity <= kBoardListCapacity);
static_assert(kMessageBytes <= kBoardMessageBytes && kMessageCharacters == kBoardMessageCharacters);

namespace {

int32_t WithinZeroTo(int32_t value, int32_t limit) {
  if (value < 0) return 0;
  return value > limit ? limit : value;
}

// A list kind that is neither save nor delete leaves the mark on no list, though player and index
// are still copied.
BoardMark MarkFor(const LastMoveMark& mark) {
  BoardMark board_mark{mark.player, MarkedList::kNone, mark.index};
  if (mark.list_kind == kMarkSaveList) board_mark.list = MarkedList::kSaveList;
  if (mark.list_kind == kMarkDeleteList) board_mark.list = MarkedList::kDeleteList;
  return board_mark;
}

// Long enough for a second key struck hastily after the first to fall in it.
constexpr int32_t kGraceAfterComputerMilliseconds = 300;

}  // namespace

// The view points into the player's record, so it shows later changes to the name and must not
// outlive the game.
std::string_view PlayerName(const GameState& game, int32_t player) {
  const auto& record = game.players[player];
  return {record.name, static_cast<size_t>(record.name_length)};
}

// No piece may be a view of the current message: its bytes are overwritten as soon as the first
// piece is appended.
void SetMessage(GameState& game, std::initializer_list<std::string_view> pieces) {
  game.board_message_length = 0;
  for (const auto piece : pieces) AppendToMessage(game, piece);
}

void AppendToMessage(GameState& game, std::string_view piece) {
  const int32_t cells_used = CellCount(CurrentMessage(game));
  // With 78 of the 80 characters used, a piece of five one-byte letters is cut to two.
  int32_t bytes = BytesForCells(piece, kMessageCharacters - cells_used);
  // Characters of several bytes can fill the buffer before the line is full. The piece is then cut
  // to the bytes left and measured again, since that raw cut may fall inside a character.
  if (bytes > kMessageBytes - game.board_message_length) {
    bytes = BytesForCells(
        piece.substr(0, static_cast<size_t>(kMessageBytes - game.board_message_length)),
        kMessageCharacters);
  }
  for (int32_t k = 0; k < bytes; ++k) {
    game.board_message[game.board_message_length + k] = piece[static_cast<size_t>(k)];
  }
  game.board_message_length += bytes;
}

std::string_view CurrentMessage(const GameState& game) {
  return {game.board_message, static_cast<size_t>(game.board_message_length)};
}

BoardContent BoardFor(const GameState& game, BoardWait wait, float seconds) {
  BoardContent board;
  board.word_length = game.word_length;
  board.column_count = game.player_count;
  board.colours = ColourSetFor(game.display_kind, game.answered_colour);
  board.start_word = game.start_word;
  // Players count from 1 and columns from 0, so player 1 goes to columns[0].
  const int32_t columns = WithinZeroTo(game.player_count, kMaxPlayers);
  for (int32_t p = 1; p <= columns; ++p) {
    const PlayerRecord& player = game.players[p];
    BoardColumn& column = board.columns[p - 1];
    column.name_length = WithinZeroTo(player.name_length, kNameBytes);
    std::memcpy(column.name, player.name, static_cast<size_t>(column.name_length));
    column.target_word = player.target_word;
    // Each count is brought into range before it sizes a copy; a negative one would become a huge
    // size_t.
    column.save_count = WithinZeroTo(player.save_count, kSaveListCapacity);
    std::memcpy(column.save_list, player.save_list,
                sizeof(WordField) * static_cast<size_t>(column.save_count));
    column.delete_count = WithinZeroTo(player.delete_count, kDeleteListCapacity);
    std::memcpy(column.delete_list, player.delete_list,
                sizeof(WordField) * static_cast<size_t>(column.delete_count));
  }
  board.message_length = WithinZeroTo(game.board_message_length, kMessageBytes);
  std::memcpy(board.message, game.board_message, static_cast<size_t>(board.message_length));
  board.mark = MarkFor(game.last_move_mark);
  board.wait = wait;
  board.seconds = seconds;
  return board;
}

BoardKey ShowBoard(GameState& game, BoardWait wait, float seconds) {
  if (game.board_hidden) return BoardKey{};  // a replay rebuilding: nothing drawn or waited for
  BoardContent board = BoardFor(game, wait, seconds);
  // The flag stays set through boards that wait for no key and is used up by the first that does,
  // so one screen alone drops early keys.
  if ((wait == BoardWait::kKey || wait == BoardWait::kTimedKey) && game.keys_after_computer_turn) {
    // Ours: an impatient second key struck at a computer's turn, or just
    // after it, is no answer to the screen that follows it.
    board.keys_dropped_milliseconds = kGraceAfterComputerMilliseconds;
    game.keys_after_computer_turn = false;
  }
  const BoardKey result = BoardView(board);
  if (wait == BoardWait::kNone) return BoardKey{};
  return result;
}

// Must not be called while board_hidden is set: ShowBoard then returns no key and the loop would
// not end.
char ReadKeyOnBoard(GameState& game) {
  for (;;) {
    const BoardKey result = ShowBoard(game, BoardWait::kKey);
    if (result.struck) return result.key;
  }
}

// The message stays in the game afterwards, so a later ShowBoard shows it again until it is
// replaced.
BoardKey ShowMessage(GameState& game, std::initializer_list<std::string_view> pieces,
                     BoardWait wait, float seconds) {
  SetMessage(game, pieces);
  return ShowBoard(game, wait, seconds);
}

}  // namespace lockup
