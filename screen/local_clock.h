// The machine's local time of day and its monotonic clock, for the terminals
// that run on a real clock.
#pragma once

#include <cstdint>

#include "screen/terminal.h"

namespace lockup {

ClockReading LocalClockReading();
// CLOCK_MONOTONIC in milliseconds.
int64_t MonotonicMilliseconds();

// The local date and time to the second, with the zone's offset from UTC.
struct CalendarReading {
  int32_t year;
  int32_t month;  // 1 to 12
  int32_t day;
  int32_t hour;
  int32_t minute;
  int32_t second;
  int32_t utc_offset_minutes;  // east of Greenwich positive
};
CalendarReading LocalCalendarReading();

}  // namespace lockup
