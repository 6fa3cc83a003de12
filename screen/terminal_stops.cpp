// The standard stop texts, over the StopProgram of whichever terminal the
// program links; built into each terminal (see CMakeLists.txt).
#include <cstdio>

#include "screen/terminal.h"
#include "words/program_stops.h"

namespace lockup {

void StopCtrlC() {
  StopProgram("^C", kExitCtrlC);
}

void StopTerminated() {
  StopProgram("Stop - Program terminated.", kExitError);
}

void StopInternalError(InternalError number) {
  char line[32];
  std::snprintf(line, sizeof line, "Error number KDX%02d; STOP", static_cast<int>(number % 100));
  StopProgram(line, kExitError);
}

void NoteBailingOut() {
  WriteLine("BAILING OUT");
}

}  // namespace lockup
