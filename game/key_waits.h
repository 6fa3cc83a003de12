// The board's waits for a key that anybody may be asked to strike: a
// person's key, or in a game of computers alone the game's own answer.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/game_state.h"

namespace lockup {

// Shows the board and waits without limit for a key; returns it. Only a key
// struck ends the wait. In a game of computers alone nobody would strike it:
// the game answers itself (AnswerForNobody).
char WaitForKeyOnBoard(GameState& game);

// Shows the body followed by its ending and waits for a key. When a long
// name makes the whole pass the message line, the body is shown over two
// (or more) messages split after a word, after a punctuation mark where one
// fits: each but the last ends in "  (Strike any key...)" and waits for its
// key, the last ends with `ending`. A text that fits is shown as it stands.
void ShowWithKeyWait(GameState& game, std::initializer_list<std::string_view> body,
                     std::string_view ending);

}  // namespace lockup
