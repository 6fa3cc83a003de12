// The one hook the stops run: the cause each exit status names, and once only.
#include <gtest/gtest.h>

#include <csignal>

#include "screen/terminal_scripted.h"
#include "words/program_stops.h"

namespace lockup {
namespace {

// Starts at kNormal, so the call count is what proves that the hook ran when kNormal is also the
// expected cause.
struct Seen {
  int calls = 0;
  StopCause cause = StopCause::kNormal;
};

// The context is the pointer given to SetStopHook, so the Seen behind it must outlive the run of
// the hook.
void Note(StopCause cause, void* context) {
  Seen& seen = *static_cast<Seen*>(context);
  ++seen.calls;
  seen.cause = cause;
}

TEST(StopHook, NamesTheCauseOfEachStatusAndRunsOnce) {
  struct Case {
    int status;
    StopCause cause;
  };
  const Case cases[] = {
      {kExitNormal, StopCause::kNormal},
      {kExitError, StopCause::kError},
      {kExitCtrlC, StopCause::kCtrlC},
      {kExitSignalBase + SIGHUP, StopCause::kHangup},
      {kExitSignalBase + SIGTERM, StopCause::kTerminated},
      {kExitSignalBase + SIGPIPE, StopCause::kTerminated},
  };
  for (const Case& c : cases) {
    Seen seen;
    // Setting the hook again arms it for the next status; the second run below must find it
    // already spent.
    SetStopHook(Note, &seen);
    RunStopHook(c.status);
    RunStopHook(c.status);
    EXPECT_EQ(seen.calls, 1) << c.status;
    EXPECT_EQ(seen.cause, c.cause) << c.status;
  }
}

TEST(StopHook, ScriptedStopsRunItBeforeTheyThrow) {
  ResetScriptedTerminal();
  Seen seen;
  SetStopHook(Note, &seen);
  // The scripted stop throws instead of ending the process, so the record can be examined
  // afterwards.
  EXPECT_THROW(StopInternalError(kStopVisitedFull), ScriptedStop);
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.cause, StopCause::kError);
}

}  // namespace
}  // namespace lockup
