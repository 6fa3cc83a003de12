// The machine's local time of day and its monotonic clock, for the terminals
// that run on a real clock.
#pragma once

#include "screen/terminal.h"

namespace lockup {

ClockReading LocalClockReading();
// CLOCK_MONOTONIC in milliseconds.
int64_t MonotonicMilliseconds();

}  // namespace lockup
