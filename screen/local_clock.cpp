/*
 * Reads the system clocks through POSIX calls, afresh each time and with nothing kept between
 * calls. Wall time can jump when the clock is set, so durations belong to MonotonicMilliseconds.
 */
#include "screen/local_clock.h"

#include <time.h>

#include <ctime>

namespace lockup {

ClockReading LocalClockReading() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  ClockReading reading{};
  reading.hour = static_cast<int16_t>(local.tm_hour);
  reading.minute = static_cast<int16_t>(local.tm_min);
  reading.second = static_cast<int16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);  // leap second
  // Truncated to 0 to 99: 987654321 ns gives 98.
  reading.hundredths = static_cast<int16_t>(now.tv_nsec / 10000000L);
  return reading;
}

int64_t MonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Widened before multiplying, so the product is 64-bit.
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

CalendarReading LocalCalendarReading() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  CalendarReading reading{};
  // tm_year counts from 1900 and tm_mon from 0.
  reading.year = local.tm_year + 1900;
  reading.month = local.tm_mon + 1;
  reading.day = local.tm_mday;
  reading.hour = local.tm_hour;
  reading.minute = local.tm_min;
  reading.second = local.tm_sec > 59 ? 59 : local.tm_sec;
  // Seconds to minutes: 19800 gives 330.
  reading.utc_offset_minutes = static_cast<int32_t>(local.tm_gmtoff / 60);
  return reading;
}

}  // namespace lockup
