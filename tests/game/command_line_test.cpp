/*
 * Passes made-up argument lists to ParseCommandLine and checks the CommandLine that comes back:
 * its action, its options, the replay file and the problem text. Parse puts a program name in
 * front, so a test lists just what a user would type after it. Bad input is expected as the action
 * kUsageError with a text in problem, not as an exception. No state passes from one parse to the
 * next, so the tests can run in any order.
 */
#include "game/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lockup {
namespace {

// Takes the list by value, so inserting the program name leaves the caller's list alone. The array
// has no null pointer after its last argument, unlike the argv of main, so the count is its sole
// bound.
CommandLine Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "letter-lockup");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, NoArgumentsPlayWithASeedFromTheClock) {
  const CommandLine line = Parse({});
  EXPECT_EQ(line.action, CommandAction::kPlay);
  EXPECT_FALSE(line.options.seed_given);
  EXPECT_FALSE(line.options.watch);
}

TEST(CommandLine, WatchAsksForAGameOfComputers) {
  for (const auto& arguments : std::vector<std::vector<const char*>>{
           {"--watch"}, {"--watch", "--seed", "9"}, {"--seed=9", "--watch"}}) {
    const CommandLine line = Parse(arguments);
    EXPECT_EQ(line.action, CommandAction::kPlay) << line.problem;
    EXPECT_TRUE(line.options.watch);
    // Holds for this table alone: the row of one argument is a bare --watch, while the rows of two
    // and three arguments also give a seed.
    EXPECT_EQ(line.options.seed_given, arguments.size() > 1);
  }
  EXPECT_EQ(Parse({"--watch=1"}).action, CommandAction::kUsageError);
}

TEST(CommandLine, NoRecordTurnsTheRecordOff) {
  EXPECT_TRUE(Parse({}).options.record);
  const CommandLine line = Parse({"--seed", "3", "--no-record"});
  EXPECT_EQ(line.action, CommandAction::kPlay) << line.problem;
  EXPECT_FALSE(line.options.record);
  EXPECT_EQ(Parse({"--no-record=yes"}).action, CommandAction::kUsageError);
}

TEST(CommandLine, ReplayTakesARecordFileAndStatsNothing) {
  for (const auto& arguments : std::vector<std::vector<const char*>>{{"--replay", "games/a b.txt"},
                                                                     {"--replay=games/a b.txt"}}) {
    const CommandLine line = Parse(arguments);
    EXPECT_EQ(line.action, CommandAction::kReplay) << line.problem;
    EXPECT_EQ(line.file, "games/a b.txt");
  }
  EXPECT_EQ(Parse({"--replay"}).action, CommandAction::kUsageError);
  EXPECT_EQ(Parse({"--stats"}).action, CommandAction::kStats);
  EXPECT_EQ(Parse({"--stats=all"}).action, CommandAction::kUsageError);
}

TEST(CommandLine, SeedsAreWholeNumbersOf32Bits) {
  struct Case {
    std::vector<const char*> arguments;
    bool accepted;
    uint32_t seed;
  };
  // 4294967295 is the largest 32-bit value. The two numbers above it catch a parser that wraps:
  // 4294967296 would become 0 and 99999999999 would become 1215752191, both plausible seeds.
  // Refused rows carry a seed of 0 that is not compared.
  const Case cases[] = {
      {{"--seed", "0"}, true, 0},
      {{"--seed", "4294967295"}, true, 4294967295u},
      {{"--seed=31337"}, true, 31337},
      {{"--seed", "007"}, true, 7},
      {{"--seed", "1", "--seed", "2"}, true, 2},  // the last one counts
      {{"--seed", "4294967296"}, false, 0},
      {{"--seed", "99999999999"}, false, 0},
      {{"--seed", "-1"}, false, 0},
      {{"--seed", "+5"}, false, 0},
      {{"--seed", "5 "}, false, 0},
      {{"--seed", ""}, false, 0},
      {{"--seed="}, false, 0},
      {{"--seed"}, false, 0},
  };
  for (const Case& c : cases) {
    std::string what;
    for (const char* argument : c.arguments) what += std::string(argument) + " ";
    const CommandLine line = Parse(c.arguments);
    if (c.accepted) {
      EXPECT_EQ(line.action, CommandAction::kPlay) << what << line.problem;
      EXPECT_TRUE(line.options.seed_given) << what;
      EXPECT_EQ(line.options.seed, c.seed) << what;
    } else {
      EXPECT_EQ(line.action, CommandAction::kUsageError) << what;
      EXPECT_FALSE(line.problem.empty()) << what;
    }
  }
}

TEST(CommandLine, TwoDashesEndTheOptions) {
  EXPECT_EQ(Parse({"--"}).action, CommandAction::kPlay);
  const CommandLine line = Parse({"--seed", "4", "--"});
  EXPECT_EQ(line.action, CommandAction::kPlay) << line.problem;
  EXPECT_EQ(line.options.seed, 4u);
}

// Arguments count from left to right, and the first that settles the matter wins: --version before
// --bogus still answers, but --bogus before --help is an error.
TEST(CommandLine, HelpAndVersionAnswerWhereverTheyStand) {
  EXPECT_EQ(Parse({"--help"}).action, CommandAction::kHelp);
  EXPECT_EQ(Parse({"--version"}).action, CommandAction::kVersion);
  EXPECT_EQ(Parse({"--seed", "3", "--help"}).action, CommandAction::kHelp);
  EXPECT_EQ(Parse({"--version", "--bogus"}).action, CommandAction::kVersion);
  EXPECT_EQ(Parse({"--bogus", "--help"}).action, CommandAction::kUsageError);
}

TEST(CommandLine, AnythingElseIsAUsageErrorThatSaysWhat) {
  struct Case {
    std::vector<const char*> arguments;
    const char* problem;
  };
  // Texts are compared whole, so a change of wording in the parser must be made here too. Some
  // literals are split because a hex escape swallows every hex digit after it: unsplit, \x9b would
  // take in the 2 of 2J. The two bytes c2 9b give a single '?', not one each.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-"}, "unexpected argument '-'"},
      {{"--", "--seed"}, "unexpected argument '--seed'"},
      {{"--Seed", "1"}, "unknown option '--Seed'"},
      {{"play"}, "unexpected argument 'play'"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--seed", "x"}, "the seed must be a whole number from 0 to 4294967295, not 'x'"},
      // Control characters of an argument never reach the terminal.
      {{"--seed=\x1b[2J"}, "the seed must be a whole number from 0 to 4294967295, not '?[2J'"},
      {{"\x1b]0;T\a"}, "unexpected argument '?]0;T?'"},
      {{"--\xc2\x9b"
        "2J\x7f"},
       "unknown option '--?2J?'"},
      {{"--s\xc3\xa9"
        "ed"},
       "unknown option '--s\xc3\xa9"
       "ed'"},  // other characters kept
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.action, CommandAction::kUsageError) << c.problem;
    EXPECT_EQ(line.problem, c.problem);
  }
}

TEST(CommandLine, TheHelpBeginsWithTheUsage) {
  const std::string help = HelpText();
  // Searching backwards from position 0 can match at the start alone, so the result is 0 or npos.
  EXPECT_EQ(help.rfind(std::string(UsageText()), 0), 0u);
  EXPECT_NE(help.find("--seed N"), std::string::npos);
  EXPECT_NE(help.find("--watch"), std::string::npos);
}

}  // namespace
}  // namespace lockup
