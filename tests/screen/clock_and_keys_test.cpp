/*
 * Tests the time arithmetic, the key reading and the timed wait against a scripted terminal. A
 * test queues keys, a clock setting or a read failure first, then makes the call. It judges the
 * result by the out parameters, the virtual seconds that passed, the keys left unread and the rows
 * that were logged. Stops come back as values through RunUntilStop, so their last words and exit
 * status can be compared. All of this scripted state is shared, which is why the fixture, and the
 * loops that run several waits, reset it before they start.
 */
#include "screen/clock_and_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/terminal.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

// Rows and columns count from 1. TimesShown relies on both values: it reads the logged row from
// this column, so a test that shows the field elsewhere cannot use it.
constexpr int32_t kFieldRow = 24;
constexpr int32_t kFieldColumn = 10;

class ClockAndKeys : public ::testing::Test {
 protected:
  void SetUp() override { ResetScriptedTerminal(); }
};

// Every "MM:SS)" shown at the field, in seconds, in the order shown. The
// scripted terminal logs row 24 once after each write.
std::vector<int32_t> TimesShown() {
  // The field is the last six characters of the row, so a size of 6 also proves that nothing
  // follows it. "02:05)" gives 2 * 60 + 5 = 125. The field has no hours, so this reading is exact
  // only for waits under an hour.
  std::vector<int32_t> times;
  for (const std::string& row : MessageLog()) {
    const std::string field = row.substr(kFieldColumn - 1);
    EXPECT_EQ(field.size(), 6u) << row;
    EXPECT_EQ(field[2], ':') << row;
    EXPECT_EQ(field[5], ')') << row;
    times.push_back(std::stoi(field.substr(0, 2)) * 60 + std::stoi(field.substr(3, 2)));
  }
  return times;
}

TEST_F(ClockAndKeys, SecondsOfDayAddsTheHundredthsToWholeSeconds) {
  EXPECT_FLOAT_EQ(SecondsOfDay(0, 0, 0, 0), 0.0f);
  // 3600 + 120 + 5 + 0.5 = 3725.5, which a float holds exactly.
  EXPECT_FLOAT_EQ(SecondsOfDay(1, 2, 5, 50), 3725.5f);
  // Floats of this size are 1/128 s apart, so 86399.99 can only be met within a tolerance.
  EXPECT_NEAR(SecondsOfDay(23, 59, 59, 99), 86399.99f, 0.01f);
}

TEST_F(ClockAndKeys, SplitSecondsLeavesOnlyTheFraction) {
  // The time is both input and output: 3725.25 gives up 3600, 120 and 5 and keeps 0.25. The counts
  // start at -1 so that one left unwritten would show.
  float t = 3725.25f;
  int32_t hours = -1;
  int32_t minutes = -1;
  int32_t seconds = -1;
  SplitSeconds(t, hours, minutes, seconds);
  EXPECT_EQ(hours, 1);
  EXPECT_EQ(minutes, 2);
  EXPECT_EQ(seconds, 5);
  EXPECT_FLOAT_EQ(t, 0.25f);

  // The counts still hold 1, 2 and 5 from the first call, so the zeros expected here must really
  // be written.
  t = 59.75f;
  SplitSeconds(t, hours, minutes, seconds);
  EXPECT_EQ(hours, 0);
  EXPECT_EQ(minutes, 0);
  EXPECT_EQ(seconds, 59);
  EXPECT_FLOAT_EQ(t, 0.75f);
}

TEST_F(ClockAndKeys, SplitSecondsKeepsAHugeTypedTimeInRange) {
  // Forty million minutes: more seconds than an int32 holds.
  float t = 2.4e9f;
  int32_t hours = -1;
  int32_t minutes = -1;
  int32_t seconds = -1;
  SplitSeconds(t, hours, minutes, seconds);
  // 2.4e9 s is about 666,666 hours. A count that had wrapped to a negative number on the way would
  // fail this bound.
  EXPECT_GT(hours, 500000);
  EXPECT_GE(minutes, 0);
  EXPECT_LT(minutes, 60);
  EXPECT_GE(seconds, 0);
  EXPECT_LT(seconds, 60);
}

TEST_F(ClockAndKeys, PollKeyReportsAWaitingKeyAndLeavesTheKeyAloneWithoutOne) {
  // Both variables start with values a poll without a key should treat differently: the flag must
  // be cleared, the key must stay 'q'.
  bool key_struck = true;
  char key = 'q';
  PollKey(key_struck, key);
  EXPECT_FALSE(key_struck);
  EXPECT_EQ(key, 'q');

  ScriptKeys("a");
  PollKey(key_struck, key);
  EXPECT_TRUE(key_struck);
  EXPECT_EQ(key, 'a');
}

TEST_F(ClockAndKeys, PollKeyStopsOnCtrlCAndOnAFailedRead) {
  ScriptKeys("\x03");
  bool key_struck = false;
  char key = 0;
  ScriptedStop stop = testing::RunUntilStop([&] { PollKey(key_struck, key); });
  EXPECT_EQ(stop.last_words, "^C");
  EXPECT_EQ(stop.status, kExitCtrlC);

  ScriptKeyboardFailure();
  stop = testing::RunUntilStop([&] { PollKey(key_struck, key); });
  EXPECT_EQ(stop.last_words, "Error number KDX04; STOP");
  EXPECT_EQ(stop.status, kExitError);
}

// The virtual clock moves only while the game pauses, so reaching a key that
// comes later proves the wait gives the processor away between polls.
TEST_F(ClockAndKeys, WaitForKeyPausesUntilAKeyComes) {
  // Both keys arrive together at 3 s, but one wait takes one key, so 'y' must still be unread
  // afterwards.
  ScriptKeysAt(3.0, "xy");
  EXPECT_EQ(WaitForKey(), 'x');
  EXPECT_NEAR(ScriptedSeconds(), 3.0, 0.02);
  EXPECT_EQ(UnreadKeyCount(), 1);
}

TEST_F(ClockAndKeys, TimedWaitShowsTheFullTimeAtOnceThenStepsDownASecondAtATime) {
  bool key_struck = true;
  char key = 'q';
  // The flag and the key start dirty. A wait that runs out has to clear both, unlike PollKey,
  // which leaves the key as it was.
  Countdown(120.0f, true, true, key_struck, key, kFieldRow, kFieldColumn);
  EXPECT_FALSE(key_struck);
  EXPECT_EQ(key, '\0');
  EXPECT_NEAR(ScriptedSeconds(), 120.0, 0.05);

  const std::vector<int32_t> times = TimesShown();
  // Displays run from 120 down to 1, which makes 120; zero is not shown, because the wait is over
  // by then. The assertion is fatal since the lines below index the list.
  ASSERT_EQ(times.size(), 120u);
  EXPECT_EQ(times[0], 120) << "02:00) at once";
  for (size_t k = 1; k < times.size(); ++k) EXPECT_EQ(times[k], times[k - 1] - 1) << k;
  EXPECT_EQ(times.back(), 1);
}

// Whatever the limit's fraction and the time of day the wait starts at, every
// display is one second less than the one before, and the wait ends on time.
TEST_F(ClockAndKeys, TheTimeLeftNeverSkipsASecond) {
  struct Case {
    float limit;
    int32_t hour, minute, second, hundredths;
  };
  // The starts put minute, hour and midnight changes inside the waits. With 90.7 s from
  // 23:59:59.50, for example, midnight comes half a second in.
  const Case cases[] = {
      {30.0f, 10, 0, 0, 0},     {27.5f, 13, 47, 12, 37}, {300.0f, 23, 57, 30, 99},
      {60.25f, 0, 0, 0, 1},     {45.0f, 16, 59, 59, 99}, {90.7f, 23, 59, 59, 50},
      {600.0f, 11, 11, 11, 11},
  };
  for (const Case& c : cases) {
    ResetScriptedTerminal();
    SetScriptedClock(c.hour, c.minute, c.second, c.hundredths);
    bool key_struck = false;
    char key = 0;
    Countdown(c.limit, true, true, key_struck, key, kFieldRow, kFieldColumn);
    EXPECT_NEAR(ScriptedSeconds(), c.limit, 0.02) << c.limit;
    const std::vector<int32_t> times = TimesShown();
    ASSERT_FALSE(times.empty());
    // The first display drops the fraction: 27.5 shows as 27 and 90.7 as 90, yet the wait still
    // lasts the full limit.
    EXPECT_EQ(times[0], static_cast<int32_t>(c.limit)) << c.limit;
    for (size_t k = 1; k < times.size(); ++k) {
      ASSERT_EQ(times[k], times[k - 1] - 1) << c.limit << " at display " << k;
    }
  }
}

// The clock set forward or back, or daylight saving time beginning or ending,
// during a wait neither ends it nor stretches it.
TEST_F(ClockAndKeys, AStepOfTheTimeOfDayDoesNotChangeAWait) {
  struct Step {
    int32_t hour, minute;  // the time of day set 2 s into the wait
  };
  for (const Step step : {Step{11, 0}, Step{9, 0}, Step{3, 0}, Step{23, 59}}) {
    ResetScriptedTerminal();
    SetScriptedClock(10, 0, 0, 0);
    bool stepped = false;
    // The hook runs at the reads the wait makes, so the clock changes in the middle of it. The
    // flag limits this to one change; without it every later read would set the same time again.
    // The hook refers to locals of this pass, and the reset at the top of the next pass drops it.
    SetReadHook([&](ScriptedRead) {
      if (!stepped && ScriptedSeconds() >= 2.0) {
        stepped = true;
        SetScriptedClock(step.hour, step.minute, 0, 0);
      }
    });
    bool key_struck = false;
    char key = 0;
    Countdown(5.0f, true, true, key_struck, key, kFieldRow, kFieldColumn);
    EXPECT_TRUE(stepped);
    EXPECT_NEAR(ScriptedSeconds(), 5.0, 0.05) << step.hour;
    EXPECT_EQ(TimesShown(), (std::vector<int32_t>{5, 4, 3, 2, 1})) << step.hour;
  }
}

TEST_F(ClockAndKeys, TimedWaitDoesNotShowTheHours) {
  // 3725 s is 1:02:05, shown as "02:05)". The early key ends the wait so that the test need not
  // run through the hour.
  ScriptKeysAt(0.5, "k");
  bool key_struck = false;
  char key = 0;
  Countdown(3725.0f, true, true, key_struck, key, kFieldRow, kFieldColumn);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(MessageLog()[0].substr(kFieldColumn - 1), "02:05)");
}

TEST_F(ClockAndKeys, AKeyEndsATimedWaitAtOnce) {
  ScriptKeysAt(30.5, "x");
  bool key_struck = false;
  char key = 0;
  Countdown(120.0f, true, true, key_struck, key, kFieldRow, kFieldColumn);
  EXPECT_TRUE(key_struck);
  EXPECT_EQ(key, 'x');
  EXPECT_NEAR(ScriptedSeconds(), 30.5, 0.02);
  const int32_t last_shown = TimesShown().back();
  // At 30.5 s there are 89.5 s left, so either neighbouring whole second is accepted as the last
  // one shown.
  EXPECT_TRUE(last_shown == 89 || last_shown == 90) << last_shown;
}

TEST_F(ClockAndKeys, ASilentPauseLeavesKeysUnreadAndWritesNothing) {
  ScriptKeys("ab");
  bool key_struck = true;
  char key = 'q';
  // With both flags false the wait neither reads keys nor writes. The two scripted keys stay
  // queued, though the flag and the key are still cleared.
  Countdown(5.0f, false, false, key_struck, key, 1, 1);
  EXPECT_FALSE(key_struck);
  EXPECT_EQ(key, '\0');
  EXPECT_NEAR(ScriptedSeconds(), 5.0, 0.02);
  EXPECT_EQ(UnreadKeyCount(), 2);
  EXPECT_EQ(GridDump(ScriptedScreen()), "");
}

TEST_F(ClockAndKeys, ALimitOfZeroOrLessReturnsAtOnce) {
  for (const float limit : {0.0f, -5.0f}) {
    ResetScriptedTerminal();
    ScriptKeys("a");
    bool key_struck = true;
    char key = 'q';
    Countdown(limit, true, true, key_struck, key, kFieldRow, kFieldColumn);
    EXPECT_FALSE(key_struck);
    EXPECT_EQ(key, '\0');
    // The comparison is exact because even one pause would have moved the virtual clock.
    EXPECT_EQ(ScriptedSeconds(), 0.0);
    EXPECT_EQ(UnreadKeyCount(), 1);
    EXPECT_EQ(GridDump(ScriptedScreen()), "");
  }
}

TEST_F(ClockAndKeys, AWaitAcrossMidnightNeitherEndsEarlyNorJumps) {
  // Midnight falls half-way between two displays.
  SetScriptedClock(23, 59, 57, 50);
  bool key_struck = false;
  char key = 0;
  Countdown(5.0f, true, true, key_struck, key, kFieldRow, kFieldColumn);
  EXPECT_NEAR(ScriptedSeconds(), 5.0, 0.05);
  const std::vector<int32_t> times = TimesShown();
  // Midnight comes 2.5 s in, after the 3 and before the 2. Time left worked out from a time of day
  // that falls back to zero would jump there.
  EXPECT_EQ(times, (std::vector<int32_t>{5, 4, 3, 2, 1}));
}

TEST_F(ClockAndKeys, CtrlCEndsATimedWait) {
  ScriptKeysAt(2.0, "\x03");
  bool key_struck = false;
  char key = 0;
  const ScriptedStop stop = testing::RunUntilStop(
      [&] { Countdown(60.0f, true, true, key_struck, key, kFieldRow, kFieldColumn); });
  EXPECT_EQ(stop.last_words, "^C");
  EXPECT_EQ(stop.status, kExitCtrlC);
}

// From column 77 just four of the six characters fit in 80 columns. The rest must be dropped, not
// wrapped on to row 25.
TEST_F(ClockAndKeys, TheTimeFieldIsCutAtTheRightEdge) {
  ScriptKeysAt(0.5, "k");
  bool key_struck = false;
  char key = 0;
  Countdown(120.0f, true, true, key_struck, key, kFieldRow, 77);
  EXPECT_EQ(ScreenRow(24).substr(76), "02:0");
  EXPECT_EQ(ScreenRow(25), "");
}

}  // namespace
}  // namespace lockup
