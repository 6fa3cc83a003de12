// The game's standard stop texts, all going through StopProgram.
#pragma once

#include <cstdint>

namespace lockup {

// "Stop - Program terminated." after a message of the caller's own.
[[noreturn]] void StopTerminated();
// "Error number KDXnn; STOP": an internal limit of the program was reached;
// the two digits name the place.
[[noreturn]] void StopInternalError(int32_t number);

}  // namespace lockup
