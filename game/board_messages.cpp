#include "game/board_messages.h"

#include <algorithm>
#include <cstring>

#include "game/computer_seats.h"
#include "game/computer_turn.h"
#include "screen/text_cells.h"

namespace lockup {

static_assert(kMaxPlayers <= kBoardColumnCapacity);
static_assert(kNameBytes <= kBoardNameBytes);
static_assert(kSaveListCapacity <= kBoardListCapacity && kDeleteListCapacity <= kBoardListCapacity);
static_assert(kMessageBytes <= kBoardMessageBytes && kMessageCharacters == kBoardMessageCharacters);

namespace {

int32_t WithinZeroTo(int32_t value, int32_t limit) {
  if (value < 0) return 0;
  return value > limit ? limit : value;
}

BoardWait WaitAskedFor(const GameState& game) {
  if (game.timed_wait) return game.key_wait ? BoardWait::kTimedKey : BoardWait::kPause;
  return game.key_wait ? BoardWait::kKey : BoardWait::kNone;
}

BoardMark MarkFor(const LastMoveMark& mark) {
  BoardMark board_mark{mark.player, MarkedList::kNone, mark.index};
  if (mark.list_kind == kMarkSaveList) board_mark.list = MarkedList::kSaveList;
  if (mark.list_kind == kMarkDeleteList) board_mark.list = MarkedList::kDeleteList;
  return board_mark;
}

constexpr std::string_view kMoreToCome = "  (Strike any key...)";

// Bytes of the longest start of `text` that ends with a word, is followed by
// a blank and holds at most `cells` characters; one ending in a punctuation
// mark is taken before one that does not. 0 when no word fits.
int32_t SplitAfterWord(std::string_view text, int32_t cells) {
  int32_t after_any_word = 0;
  int32_t after_punctuation = 0;
  for (size_t at = 1; at < text.size(); ++at) {
    if (text[at] != ' ' || text[at - 1] == ' ') continue;
    if (CellCount(text.substr(0, at)) > cells) break;
    after_any_word = static_cast<int32_t>(at);
    constexpr std::string_view kPunctuation = ",.;:!?";
    if (kPunctuation.find(text[at - 1]) != std::string_view::npos) {
      after_punctuation = static_cast<int32_t>(at);
    }
  }
  return after_punctuation > 0 ? after_punctuation : after_any_word;
}

}  // namespace

std::string_view PlayerName(const GameState& game, int32_t player) {
  const auto& record = game.players[player];
  return {record.name, static_cast<size_t>(record.name_length)};
}

void SetMessage(GameState& game, std::initializer_list<std::string_view> pieces) {
  game.board_message_length = 0;
  for (const auto piece : pieces) AppendToMessage(game, piece);
}

void AppendToMessage(GameState& game, std::string_view piece) {
  const int32_t cells_used = CellCount(CurrentMessage(game));
  int32_t bytes = BytesForCells(piece, kMessageCharacters - cells_used);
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

BoardContent BoardFor(const GameState& game, float seconds) {
  BoardContent board;
  board.word_length = game.word_length;
  board.column_count = game.player_count;
  board.colours = ColourSetFor(game.display_kind, game.true_colour);
  board.start_word = game.start_word;
  const int32_t columns = WithinZeroTo(game.player_count, kMaxPlayers);
  for (int32_t p = 1; p <= columns; ++p) {
    const PlayerRecord& player = game.players[p];
    BoardColumn& column = board.columns[p - 1];
    column.name_length = WithinZeroTo(player.name_length, kNameBytes);
    std::memcpy(column.name, player.name, static_cast<size_t>(column.name_length));
    column.target_word = player.target_word;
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
  board.wait = WaitAskedFor(game);
  board.seconds = seconds;
  return board;
}

void ShowBoard(GameState& game, BoardWait wait, float seconds) {
  if (game.board_hidden) {
    game.key_struck = false;
    return;
  }
  game.timed_wait = wait == BoardWait::kTimedKey || wait == BoardWait::kPause;
  game.key_wait = wait == BoardWait::kTimedKey || wait == BoardWait::kKey;
  const BoardKey result = BoardView(BoardFor(game, seconds));
  if (wait == BoardWait::kNone) return;  // nothing was waited for: the last key stands
  game.key_struck = result.struck;
  game.key = result.key;
}

char WaitForKeyOnBoard(GameState& game) {
  if (NoPersonPlays(game)) return AnswerForNobody(game);
  do {
    ShowBoard(game, BoardWait::kKey);
  } while (!game.key_struck);
  return game.key;
}

void ShowMessage(GameState& game, std::initializer_list<std::string_view> pieces, BoardWait wait,
                 float seconds) {
  SetMessage(game, pieces);
  ShowBoard(game, wait, seconds);
}

void ShowWithKeyWait(GameState& game, std::initializer_list<std::string_view> body,
                     std::string_view ending) {
  // The body run together; names and fixed texts stay far below this.
  char whole[2 * kMessageBytes];
  size_t length = 0;
  for (const std::string_view piece : body) {
    const size_t room = sizeof whole - length;
    const std::string_view kept = piece.substr(0, std::min(piece.size(), room));
    kept.copy(whole + length, kept.size());
    length += kept.size();
  }
  std::string_view rest(whole, length);
  const int32_t ending_cells = CellCount(ending);
  while (CellCount(rest) + ending_cells > kMessageCharacters) {
    const int32_t split =
        SplitAfterWord(rest, kMessageCharacters - static_cast<int32_t>(kMoreToCome.size()));
    if (split == 0) break;  // one long word: the line keeps what fits
    SetMessage(game, {rest.substr(0, static_cast<size_t>(split)), kMoreToCome});
    WaitForKeyOnBoard(game);
    rest.remove_prefix(static_cast<size_t>(split));
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  SetMessage(game, {rest, ending});
  WaitForKeyOnBoard(game);
}

}  // namespace lockup
