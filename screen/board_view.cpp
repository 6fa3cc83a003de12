#include "screen/board_view.h"

#include <string_view>

#include "screen/terminal.h"

namespace lockup {

// Placeholder until the board lands: only the message line.
void BoardView(GameState& game, float) {
  ClearScreen();
  SetTextPosition(24, 1);
  WriteText(std::string_view(game.board_message, static_cast<size_t>(game.board_message_length)));
  game.key_struck = false;
}

}  // namespace lockup
