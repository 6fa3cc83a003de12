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

// What the board shows of the game, with the wait asked for.
BoardContent BoardFor(const GameState& game, BoardWait wait, float seconds);

// Draws the board with the current message and waits as asked; returns the
// key struck, if any (none when nothing is waited for).
BoardKey ShowBoard(GameState& game, BoardWait wait, float seconds = 0.0f);
// Shows the board and waits without limit for a person's key; returns it.
// Only a key struck ends the wait. Every wait that may fall to a game of
// computers alone goes through WaitForKeyOnBoard (game/key_waits.h) instead.
char ReadKeyOnBoard(GameState& game);
// SetMessage and ShowBoard in one.
BoardKey ShowMessage(GameState& game, std::initializer_list<std::string_view> pieces,
                     BoardWait wait, float seconds = 0.0f);

}  // namespace lockup
