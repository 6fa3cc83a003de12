#include <gtest/gtest.h>

#include <string>

#include "screen/terminal.h"
#include "screen/terminal_scripted.h"

namespace lockup {
namespace {

// A test that answers what the game shows: the hook runs before each read
// looks at the script, so the keys it adds are read at once.
TEST(ScriptedReadHook, RunsBeforeEveryReadAndItsKeysAreRead) {
  ResetScriptedTerminal();
  std::string reads;
  SetReadHook([&reads](ScriptedRead read) {
    reads += read == ScriptedRead::kKey ? 'k' : 'l';
    if (UnreadKeyCount() == 0) ScriptKeys(read == ScriptedRead::kKey ? "x" : "Ann\n");
  });
  bool failed = true;
  EXPECT_EQ(ReadKeyNoWait(failed), 'x');
  EXPECT_FALSE(failed);
  char line[8];
  EXPECT_EQ(std::string(line, static_cast<size_t>(ReadLine(line, 8))), "Ann");
  EXPECT_EQ(reads, "kl");

  ResetScriptedTerminal();  // forgets the hook
  EXPECT_EQ(ReadKeyNoWait(failed), 0);
  EXPECT_EQ(reads, "kl");
}

}  // namespace
}  // namespace lockup
