// The lowest folder including the solver, spaced as the preprocessor allows.
#pragma once

// clang-format off
  #  include "solver/word_lookup.h"
// clang-format on
