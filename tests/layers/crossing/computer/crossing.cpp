// A computer file that reads the game's own records and the screen.
#include "computer/computer_player.h"
#include "game/game_state.h"
#include "screen/terminal.h"
#include "solver/ladder_search.h"
#include "words/word_types.h"
