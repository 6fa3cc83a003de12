// The game may include every folder below it.
#include "screen/terminal.h"
#include "solver/ladder_search.h"
#include "words/word_types.h"
