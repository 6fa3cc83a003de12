#include "screen/clock_and_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/terminal.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

constexpr int32_t kFieldRow = 24;
constexpr int32_t kFieldColumn = 10;

class ClockAndKeys : public ::testing::Test {
 protected:
  void SetUp() override { ResetScriptedTerminal(); }
};

// Every "MM:SS)" shown at the field, in seconds, in the order shown. The
// scripted terminal logs row 24 once after each write.
std::vector<int32_t> TimesShown() {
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
  EXPECT_FLOAT_EQ(SecondsOfDay(1, 2, 5, 50), 3725.5f);
  EXPECT_NEAR(SecondsOfDay(23, 59, 59, 99), 86399.99f, 0.01f);
}

TEST_F(ClockAndKeys, SplitSecondsLeavesOnlyTheFraction) {
  float t = 3725.25f;
  int32_t hours = -1;
  int32_t minutes = -1;
  int32_t seconds = -1;
  SplitSeconds(t, hours, minutes, seconds);
  EXPECT_EQ(hours, 1);
  EXPECT_EQ(minutes, 2);
  EXPECT_EQ(seconds, 5);
  EXPECT_FLOAT_EQ(t, 0.25f);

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
  EXPECT_GT(hours, 500000);
  EXPECT_GE(minutes, 0);
  EXPECT_LT(minutes, 60);
  EXPECT_GE(seconds, 0);
  EXPECT_LT(seconds, 60);
}

TEST_F(ClockAndKeys, PollKeyReportsAWaitingKeyAndLeavesTheKeyAloneWithoutOne) {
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
  ScriptKeysAt(3.0, "xy");
  EXPECT_EQ(WaitForKey(), 'x');
  EXPECT_NEAR(ScriptedSeconds(), 3.0, 0.02);
  EXPECT_EQ(UnreadKeyCount(), 1);
}

TEST_F(ClockAndKeys, TimedWaitShowsTheFullTimeAtOnceThenStepsDownASecondAtATime) {
  bool key_struck = true;
  char key = 'q';
  Countdown(120.0f, true, true, key_struck, key, kFieldRow, kFieldColumn);
  EXPECT_FALSE(key_struck);
  EXPECT_EQ(key, '\0');
  EXPECT_NEAR(ScriptedSeconds(), 120.0, 0.05);

  const std::vector<int32_t> times = TimesShown();
  ASSERT_GE(times.size(), 100u);
  EXPECT_EQ(times[0], 120) << "02:00) at once";
  // The time left truncated to whole seconds: 01:59) or, a hundredth later, 01:58).
  EXPECT_TRUE(times[1] == 119 || times[1] == 118) << times[1];
  for (size_t k = 2; k < times.size(); ++k) EXPECT_EQ(times[k], times[k - 1] - 1) << k;
  EXPECT_LE(times.back(), 1);
}

TEST_F(ClockAndKeys, TimedWaitDoesNotShowTheHours) {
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
  EXPECT_TRUE(last_shown == 89 || last_shown == 90) << last_shown;
}

TEST_F(ClockAndKeys, ASilentPauseLeavesKeysUnreadAndWritesNothing) {
  ScriptKeys("ab");
  bool key_struck = true;
  char key = 'q';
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
