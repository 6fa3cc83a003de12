/*
 * Pairs each standard stop text with its exit status for StopProgram, which does not return.
 */
#include "screen/program_stops.h"

#include <cstdio>

#include "screen/terminal.h"

namespace lockup {

void StopCtrlC() {
  StopProgram("^C", kExitCtrlC);
}

void StopTerminated() {
  StopProgram("Stop - Program terminated.", kExitError);
}

void StopInternalError(int32_t number) {
  char line[32];
  // Only two digits are kept: 108 prints KDX08.
  std::snprintf(line, sizeof line, "Error number KDX%02d; STOP", static_cast<int>(number % 100));
  StopProgram(line, kExitError);
}

}  // namespace lockup
