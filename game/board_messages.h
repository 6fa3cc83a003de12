// Putting a message on the board's message line and showing it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "game/game_state.h"
#include "screen/board_view.h"

namespace lockup {

// The player's name without trailing blanks.
std::string_view PlayerName(const GameState& game, int32_t player);

// The message becomes the pieces run together, cut to the line's 80
// characters (never inside a character).
void SetMessage(GameState& game, std::initializer_list<std::string_view> pieces);
// Appends to the message, within the same limit.
void AppendToMessage(GameState& game, std::string_view piece);
std::string_view CurrentMessage(const GameState& game);

// What the board shows of the game, and the wait that game.timed_wait and
// game.key_wait ask for.
BoardContent BoardFor(const GameState& game, float seconds);

// Draws the board with the current message and waits as asked; the key
// struck, if any, is in game.key with game.key_struck (both kept when nothing
// is waited for).
void ShowBoard(GameState& game, BoardWait wait, float seconds = 0.0f);
// Shows the board and waits without limit for a key; returns it (also in
// game.key). Only a key struck ends the wait. In a game of computers alone
// nobody would strike it: the game answers itself (AnswerForNobody).
char WaitForKeyOnBoard(GameState& game);
// Shows the body followed by its ending and waits for a key. When a long
// name makes the whole pass the message line, the body is shown over two
// (or more) messages split after a word, after a punctuation mark where one
// fits: each but the last ends in "  (Strike any key...)" and waits for its
// key, the last ends with `ending`. A text that fits is shown as it stands.
void ShowWithKeyWait(GameState& game, std::initializer_list<std::string_view> body,
                     std::string_view ending);
// SetMessage and ShowBoard in one.
void ShowMessage(GameState& game, std::initializer_list<std::string_view> pieces, BoardWait wait,
                 float seconds = 0.0f);

}  // namespace lockup
