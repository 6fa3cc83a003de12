// The game may include every folder below it.
#include "computer/computer_player.h"
#include "screen/terminal.h"
#include "solver/ladder_search.h"
#include "words/word_types.h"
