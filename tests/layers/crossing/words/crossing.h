// The lowest folder including the solver.
#pragma once

  #  include "solver/word_lookup.h"
