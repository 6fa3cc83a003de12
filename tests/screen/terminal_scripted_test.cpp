#include "screen/terminal_scripted.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "screen/terminal.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using std::string_view_literals::operator""sv;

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
    std::string_view typed;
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
      {"\x1b\0Bob\n"sv, 10, "Bob"},         // NUL begins no string
      {"\x1b]0;T\aAnn\n", 10, "Ann"},       // a string ends at BEL,
      {"\x1b_x\x1b\\Ann\n", 10, "Ann"},     // at ST,
      {"\x1bPq\x1b[1mAnn\n", 10, "Ann"},    // or where another sequence begins
      {"Maximilian Otto\n", 10, "Maximilian"},
      {"J\xc3\xb6rg\n", 2, "J"},  // never half a character
  };
  for (const Case& c : cases) {
    ResetScriptedTerminal();
    ScriptKeys(c.typed);
    EXPECT_EQ(Read(c.capacity), c.kept) << c.typed;
  }
}

// Names the soak once typed: a string begun by ESC P or ESC X runs to the end
// of what was typed at once, Enter included, and ends at the pause after it,
// as on the real terminal; the line then takes what is typed next.
TEST_F(ScriptedLines, AnEscapeStringEndsAtAPauseInTheTyping) {
  const std::string_view names[] = {"\x1bPLee\n", "A\x1bX\x7f\n", "\x1bP\x1bX\n"};
  for (const std::string_view name : names) {
    ResetScriptedTerminal();
    std::vector<std::string> typed = {std::string(name), "Bob\n"};
    int32_t calls = 0;
    SetReadHook([&](ScriptedRead read) {
      ASSERT_EQ(read, ScriptedRead::kLine);
      if (calls < static_cast<int32_t>(typed.size())) ScriptKeys(typed[calls]);
      ++calls;
    });
    const std::string kept = name[0] == 'A' ? "ABob" : "Bob";
    EXPECT_EQ(Read(10), kept) << name;
    EXPECT_EQ(calls, 2) << name;
  }
}

TEST_F(ScriptedLines, KeysRunningOutMidLineStillEndTheScript) {
  int32_t calls = 0;
  SetReadHook([&](ScriptedRead) {
    if (calls++ == 0) ScriptKeys("\x1bPAnn");
  });
  EXPECT_THROW(Read(10), ScriptExhausted);
  EXPECT_LE(calls, 17);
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
