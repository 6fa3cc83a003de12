// The standard stop texts, over the StopProgram of whichever terminal the
// program links; built into each terminal (see CMakeLists.txt).
#include <csignal>
#include <cstdio>

#include "screen/terminal.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

bool bells_muted = false;
StopHook stop_hook = nullptr;
void* stop_hook_context = nullptr;

StopCause CauseOfStatus(int status) {
  if (status == kExitNormal) return StopCause::kNormal;
  if (status == kExitCtrlC) return StopCause::kCtrlC;  // the key, or SIGINT
  if (status == kExitSignalBase + SIGHUP) return StopCause::kHangup;
  if (status > kExitSignalBase) return StopCause::kTerminated;
  return StopCause::kError;
}

}  // namespace

void MuteBells(bool muted) {
  bells_muted = muted;
}

bool BellsMuted() {
  return bells_muted;
}

void SetStopHook(StopHook hook, void* context) {
  stop_hook = hook;
  stop_hook_context = context;
}

void RunStopHook(int status) {
  const StopHook hook = stop_hook;
  stop_hook = nullptr;  // once, even if the hook stops again
  if (hook != nullptr) hook(CauseOfStatus(status), stop_hook_context);
}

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
