// The machine's local time of day, for the terminals that run on a real clock.
#pragma once

#include "screen/terminal.h"

namespace lockup {

ClockReading LocalClockReading();

}  // namespace lockup
