#include "screen/terminal_scripted.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/terminal.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

class ScriptedLines : public ::testing::Test {
 protected:
  void SetUp() override { ResetScriptedTerminal(); }
  std::string Read(int32_t capacity) {
    char buffer[64];
    const int32_t length = ReadLine(buffer, capacity);
    return std::string(buffer, static_cast<size_t>(length));
  }
};

TEST_F(ScriptedLines, AreEditedAsOnTheRealTerminal) {
  struct Case {
    const char* typed;
    int32_t capacity;
    const char* kept;
  };
  const Case cases[] = {
      {"Ann\n", 10, "Ann"},
      {"Annx\bie\r", 10, "Annie"},
      {"\b\x7f"
       "Bo\x7f\x7fIda\n",
       10, "Ida"},
      {"J\xc3\xb6\b"
       "o\n",
       10, "Jo"},                           // Backspace takes the whole character
      {"A\tB\x1b\n", 10, "AB"},             // control keys are not part of the line
      {"\x1b[31mRED\x1b[0m\n", 10, "RED"},  // nor is an escape sequence, whole
      {"Maximilian Otto\n", 10, "Maximilian"},
      {"J\xc3\xb6rg\n", 2, "J"},  // never half a character
  };
  for (const Case& c : cases) {
    ResetScriptedTerminal();
    ScriptKeys(c.typed);
    EXPECT_EQ(Read(c.capacity), c.kept) << c.typed;
  }
}

TEST_F(ScriptedLines, CtrlCAndAFailedReadEndTheRun) {
  ScriptKeys("An\x03");
  ScriptedStop stop = testing::RunUntilStop([&] { Read(10); });
  EXPECT_EQ(stop.last_words, "^C");
  EXPECT_EQ(stop.status, kExitCtrlC);

  ResetScriptedTerminal();
  ScriptKeys("An");
  ScriptKeyboardFailure();
  stop = testing::RunUntilStop([&] { Read(10); });
  EXPECT_EQ(stop.last_words, "Error number KDX04; STOP");
  EXPECT_EQ(stop.status, kExitError);
}

}  // namespace
}  // namespace lockup
