// A solver header that reaches up into the screen.
#pragma once

#include "screen/terminal.h"
#include "solver/search_workspace.h"
#include "words/word_types.h"
