// A screen file that knows the game.
#include "game/game_state.h"
#include "words/word_types.h"
