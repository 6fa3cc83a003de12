#include "game/board_messages.h"

#include "screen/board_view.h"
#include "screen/text_cells.h"

namespace lockup {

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

void ShowBoard(GameState& game, BoardWait wait, float seconds) {
  game.timed_wait = wait == BoardWait::kTimedKey || wait == BoardWait::kPause;
  game.key_wait = wait == BoardWait::kTimedKey || wait == BoardWait::kKey;
  BoardView(game, seconds);
}

char WaitForKeyOnBoard(GameState& game) {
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

}  // namespace lockup
