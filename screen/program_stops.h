// The game's standard stop texts, all going through StopProgram.
#pragma once

#include <cstdint>

namespace lockup {

constexpr int32_t kCtrlCKey = 3;            // the key code of Ctrl-C in raw mode
constexpr int32_t kKeyboardReadFailed = 4;  // KDX04

// "^C": the player struck Ctrl-C at a key or line read.
[[noreturn]] void StopCtrlC();

// "Stop - Program terminated." after a message of the caller's own.
[[noreturn]] void StopTerminated();
// "Error number KDXnn; STOP": an internal limit of the program was reached;
// the two digits name the place.
[[noreturn]] void StopInternalError(int32_t number);

}  // namespace lockup
