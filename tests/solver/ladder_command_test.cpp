// The `ladder` command as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "solver/ladder_answers.h"
#include "tests/solver/search_fixtures.h"
#include "tests/support/game_fixtures.h"

namespace lockup::testing {
namespace {

struct CommandRun {
  std::string output;  // standard output
  // The exit code, or -1 when the pipe could not be opened or the command did not exit normally.
  int status;
};

// popen goes through the shell, so arguments may hold a redirection such as "four.txt <
// pairs.txt". Standard error goes to err.txt in the current directory and stays out of output.
CommandRun RunLadder(const std::string& arguments) {
  const std::string command = std::string(LOCKUP_LADDER_COMMAND) + " " + arguments + " 2>err.txt";
  FILE* pipe = popen(command.c_str(), "r");
  CommandRun run{"", -1};
  if (pipe == nullptr) return run;
  char buffer[4096];
  // Appends by count because fread adds no terminator. Reading to the end before pclose lets the
  // command write everything without blocking on a full pipe.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The first six words form a single chain, cold cord card ward warm worm, so any two of them are
// joined by exactly one shortest ladder; zzzz has no neighbour.
constexpr const char* kFourLetterList = "card\ncold\ncord\nward\nwarm\nworm\nzzzz\n";

TEST(LadderCommand, PrintsTheLadderOfOnePair) {
  ScratchDirectory directory;
  directory.WriteFile("four.txt", kFourLetterList);
  const CommandRun run = RunLadder("four.txt cold warm");
  EXPECT_EQ(run.output, "cold cord card ward warm\n");
  EXPECT_EQ(run.status, 0);
  // Side 1 keeps the smaller frontier all the way to worm and runs dry first.
  EXPECT_EQ(RunLadder("four.txt cold zzzz").output,
            "No solution--no available new                   1\n");
}

TEST(LadderCommand, AnswersEveryLineOfTheInputInOrder) {
  ScratchDirectory directory;
  directory.WriteFile("four.txt", kFourLetterList);
  directory.WriteFile("pairs.txt",
                      "cold warm\n"
                      "warm   worm\r\n"
                      "cold\n"
                      "\n"
                      "Cold warm\n"
                      "cat dog\n"
                      "cold wxyz\n"
                      "zzzz cold\n");
  const CommandRun run = RunLadder("four.txt < pairs.txt");
  // One line comes out for each line in, the empty one included, and bad pairs leave the exit
  // status at 0. The last pair starts from zzzz, which has no neighbour, hence "no breakout" on
  // side 1; the reverse order, cold to zzzz, gives "no available new" instead.
  EXPECT_EQ(run.output,
            "cold cord card ward warm\n"
            "warm worm\n"
            "Bad pair: expected two words, START TARGET.\n"
            "Bad pair: expected two words, START TARGET.\n"
            "Bad pair: \"Cold\" holds characters other than a to z.\n"
            "Bad pair: \"cat\" has 3 letters; the list's words have 4.\n"
            "Bad pair: \"wxyz\" is not in four.txt.\n"
            "No solution--no breakout on      1\n");
  EXPECT_EQ(run.status, 0);
}

TEST(LadderCommand, RefusesABadPairOnTheCommandLine) {
  ScratchDirectory directory;
  directory.WriteFile("four.txt", kFourLetterList);
  const CommandRun unknown = RunLadder("four.txt cold wxyz");
  EXPECT_EQ(unknown.output, "");
  // Unlike a bad line of piped input, a bad pair given as arguments fails the whole command.
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(RunLadder("four.txt ab cd").status, 2);
  EXPECT_EQ(RunLadder("").status, 2);  // no word list
}

TEST(LadderCommand, EndsWithTheStopLineOfAnInternalLimit) {
  ScratchDirectory directory;
  // 151 neighbours of abcde.
  std::vector<std::string> words = CrowdedAbcde(26);
  std::string list;
  std::sort(words.begin(), words.end());
  for (const std::string& word : words) list += word + "\n";
  directory.WriteFile("five.txt", list);
  // The two words are one letter apart, yet the search stops: gathering the neighbours of abcde
  // overflows before a ladder is returned. The stop line goes to standard output, with status 1
  // rather than the 2 of a bad pair.
  const CommandRun run = RunLadder("five.txt abcde bbcde");
  EXPECT_EQ(run.output, "Error number KDX07; STOP\n");
  EXPECT_EQ(run.status, 1);
}

// Blanks and tabs both separate words, and those around the pair are dropped. One word, three
// words or none give false.
TEST(LadderAnswers, SplitPairTakesExactlyTwoWords) {
  std::string_view start;
  std::string_view target;
  EXPECT_TRUE(SplitPair("  cold \t warm ", start, target));
  EXPECT_EQ(start, "cold");
  EXPECT_EQ(target, "warm");
  EXPECT_FALSE(SplitPair("cold", start, target));
  EXPECT_FALSE(SplitPair("cold warm worm", start, target));
  EXPECT_FALSE(SplitPair("", start, target));
}

TEST(LadderAnswers, ANoSolutionLineLosesOnlyItsTrailingBlanks) {
  LadderText text;
  std::memset(text.text, 'x', sizeof text.text);  // beyond character 50: not read
  std::memset(text.text, ' ', 50);
  std::memcpy(text.text, "No solution--no available new", 29);
  // Index 48 is character 49, after the 29 characters of the message and 19 blanks; only character
  // 50 is trimmed.
  text.text[48] = '2';
  // Nine words of 3 letters would cover just 27 characters, so the digit shows that a "No
  // solution--" text is read to its full 50, whatever the word count.
  EXPECT_EQ(LadderLine(text, 9, 3), "No solution--no available new                   2");
  // Overwrites only the start of the old message. Its remainder stays behind the ladder, so the
  // result also shows that reading ends after 3 * 3 = 9 characters.
  std::memcpy(text.text, "catcotdot", 9);
  EXPECT_EQ(LadderLine(text, 3, 3), "cat cot dot");
}

}  // namespace
}  // namespace lockup::testing
