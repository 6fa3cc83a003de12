// The `ladder` command as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "lockup_version.h"
#include "tests/solver/search_fixtures.h"
#include "tests/support/game_fixtures.h"
#include "tools/ladder_answers.h"

namespace lockup::testing {
namespace {

struct CommandRun {
  std::string output;  // standard output
  std::string errors;  // standard error
  // The exit code, or -1 when the pipe could not be opened or the shell did not exit normally.
  int status;
};

// A file that cannot be opened gives an empty text, just as an empty file does.
std::string FileText(const char* name) {
  std::string text;
  FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// Hands the line to a shell, so the arguments may hold redirections, quotes and command
// substitutions. The pipe carries only standard output; standard error goes to err.txt in the
// current directory, so a test needs its ScratchDirectory before the first call, and a further
// call overwrites the file.
CommandRun RunLadder(const std::string& arguments) {
  const std::string command = std::string(LOCKUP_LADDER_COMMAND) + " " + arguments + " 2>err.txt";
  FILE* pipe = popen(command.c_str(), "r");
  CommandRun run{"", "", -1};
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    run.output.append(buffer, n);
  // The pipe is read to its end before the close, so a long output cannot block the command.
  // err.txt is read only after pclose has waited for the command to finish.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = FileText("err.txt");
  return run;
}

// Sorted, as a list must be. One chain runs through it, cold cord card ward warm worm, and zzzz is
// a neighbour of none of the others, so it has a ladder only to itself.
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
                      "zzzz cold\n"
                      "warm warm\n"
                      "cold " +
                          std::string(5000, 'w') +
                          " warm\n"
                          "cold warm");
  const CommandRun run = RunLadder("four.txt < pairs.txt");
  // Each of the eleven input lines gets one answer line, bad pairs included, so the answers stay
  // in step with the pairs. The overlong line costs one answer too: its tail is not taken for a
  // further pair. The last line is answered although no newline ends it.
  EXPECT_EQ(run.output,
            "cold cord card ward warm\n"
            "warm worm\n"
            "Bad pair: expected two words, START TARGET.\n"
            "Bad pair: expected two words, START TARGET.\n"
            "Bad pair: \"Cold\" holds characters other than a to z.\n"
            "Bad pair: \"cat\" has 3 letters; the list's words have 4.\n"
            "Bad pair: \"wxyz\" is not in four.txt.\n"
            "No solution--no breakout on      1\n"
            "warm\n"
            "Bad pair: line too long.\n"
            "cold cord card ward warm\n");
  // Bad pairs read from standard input are reported among the answers; one given on the command
  // line goes to standard error with the prefix "ladder: ".
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.status, 2);  // there were bad pairs
  directory.WriteFile("good.txt", "cold warm\nwarm worm\n");
  EXPECT_EQ(RunLadder("four.txt < good.txt").status, 0);
}

// The list's name or first line gives the word length, never a pair: a pair
// of another length is a bad pair, and the pairs after it are answered.
TEST(LadderCommand, TakesTheWordLengthFromTheList) {
  ScratchDirectory directory;
  directory.WriteFile("words.3le", "cat\ncot\ndog\ndot\n");
  directory.WriteFile("mine.txt", "cat\ncot\ndog\ndot\n");
  const std::string too_long =
      "ladder: Bad pair: \"cats\" has 4 letters; the list's words have 3.\n";
  for (const char* list : {"words.3le", "mine.txt"}) {
    const CommandRun one = RunLadder(std::string(list) + " cats dog");
    EXPECT_EQ(one.output, "") << list;
    EXPECT_EQ(one.errors, too_long) << list;
    EXPECT_EQ(one.status, 2) << list;
  }
  directory.WriteFile("pairs.txt", "cats dogs\ncat dog\nca do\ncat dot\n");
  const CommandRun run = RunLadder("words.3le < pairs.txt");
  // The length is still 3 after the four-letter pair and again after the two-letter one, so the
  // good pair behind each of them is answered.
  EXPECT_EQ(run.output,
            "Bad pair: \"cats\" has 4 letters; the list's words have 3.\n"
            "cat cot dot dog\n"
            "Bad pair: \"ca\" has 2 letters; the list's words have 3.\n"
            "cat cot dot\n");
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.status, 2);
}

TEST(LadderCommand, RefusesABadPairOnTheCommandLine) {
  ScratchDirectory directory;
  directory.WriteFile("four.txt", kFourLetterList);
  const CommandRun unknown = RunLadder("four.txt cold wxyz");
  EXPECT_EQ(unknown.output, "");
  EXPECT_EQ(unknown.errors, "ladder: Bad pair: \"wxyz\" is not in four.txt.\n");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(RunLadder("four.txt ab cd").status, 2);
}

TEST(LadderCommand, PrintsAWordPairedWithItselfAlone) {
  ScratchDirectory directory;
  directory.WriteFile("four.txt", kFourLetterList);
  const CommandRun run = RunLadder("four.txt zzzz zzzz");
  EXPECT_EQ(run.output, "zzzz\n");
  EXPECT_EQ(run.status, 0);
}

TEST(LadderCommand, TakesTheGnuOptionsAndRefusesAnythingElseWithTheUsage) {
  ScratchDirectory directory;
  directory.WriteFile("four.txt", kFourLetterList);
  const CommandRun help = RunLadder("--help");
  // rfind from position 0 can match only at the very start, so this tests for a prefix and leaves
  // the rest of the help free to change.
  EXPECT_EQ(help.output.rfind("Usage: ladder WORDFILE START TARGET\n", 0), 0u) << help.output;
  EXPECT_NE(help.output.find("--version"), std::string::npos);
  EXPECT_EQ(help.errors, "");
  EXPECT_EQ(help.status, 0);
  const CommandRun version = RunLadder("--version");
  EXPECT_EQ(version.output, std::string("ladder (letter-lockup) ") + kProgramVersion + "\n" +
                                "Copyright (c) 2026 The LETTER LOCKUP developers\n"
                                "License MIT: <https://opensource.org/license/mit>\n"
                                "This is free software: you are free to change and redistribute "
                                "it.\nThere is NO WARRANTY, to the extent permitted by law.\n");
  EXPECT_EQ(version.status, 0);
  struct Case {
    const char* arguments;
    const char* problem;
  };
  // With no arguments the command refuses at once instead of reading pairs. One word after the
  // list is too few for a pair and three are one too many. --help is accepted only as the sole
  // argument, even beside --version.
  const Case cases[] = {
      {"", "a word list file is needed"},
      {"--chek four.txt", "unknown option '--chek'"},
      {"--check four.txt extra", "--check takes one word list file"},
      {"--check", "--check takes one word list file"},
      {"-x four.txt", "unknown option '-x'"},
      {"four.txt cold", "a pair needs a start and a target word"},
      {"four.txt --help", "option '--help' stands alone"},
      {"four.txt cold warm worm", "unexpected argument 'worm'"},
      {"--help --version", "option '--help' stands alone"},
  };
  for (const Case& c : cases) {
    const CommandRun run = RunLadder(c.arguments);
    EXPECT_EQ(run.output, "") << c.arguments;
    EXPECT_EQ(
        run.errors.rfind(
            std::string("ladder: ") + c.problem + "\nUsage: ladder WORDFILE START TARGET\n", 0),
        0u)
        << c.arguments << ": " << run.errors;
    EXPECT_EQ(run.status, 2) << c.arguments;
  }
}

// One message for a file error whatever the mode: the game's text with the
// file's name, on standard error, status 1.
TEST(LadderCommand, GivesOneMessageForAFileErrorInEveryMode) {
  ScratchDirectory directory;
  directory.WriteFile("bad.4le", "cold\nCord\n");
  directory.WriteFile("pairs.txt", "cold cord\n");
  // A directory bearing a list's name exists but cannot be read as a file, which sets this case
  // apart from the missing gone.4le.
  std::filesystem::create_directory("folder.4le");
  const std::string missing =
      "ladder: gone.4le: Word lists not found in current drive and directory.\n";
  // The number is taken from EISDIR so that the expected text follows the platform's value.
  const std::string folder = "ladder: folder.4le: General error opening wordlist file, err # " +
                             std::to_string(EISDIR) + "\n";
  const std::string bad =
      "ladder: Bad word list file bad.4le, line 2: not a word of 4 letters a "
      "to z.\n";
  struct Case {
    const char* file;
    const std::string& message;
  };
  for (const Case& c :
       {Case{"gone.4le", missing}, Case{"folder.4le", folder}, Case{"bad.4le", bad}}) {
    const std::string file = c.file;
    // One pair, pairs on standard input, and --check: a list that fails leaves standard output
    // empty even where a valid pair is waiting.
    for (const std::string& arguments :
         {file + " cold warm", file + " < pairs.txt", "--check " + file}) {
      const CommandRun run = RunLadder(arguments);
      EXPECT_EQ(run.output, "") << arguments;
      EXPECT_EQ(run.errors, c.message) << arguments;
      EXPECT_EQ(run.status, 1) << arguments;
    }
  }
}

// The first `count` four-letter words of the letters a to j, ascending.
std::string FourLetterWords(int32_t count) {
  std::string words;
  for (int32_t number = 0; number < count; ++number) {
    std::string word;
    // The decimal digits become letters, a for 0, put in front one by one from the last digit on:
    // 5799 gives fhjj and 0 gives aaaa. The fixed width of 4 makes numeric order alphabetical too.
    // From 10000 on the leading digit would be lost and words would repeat.
    for (int32_t n = number, k = 0; k < 4; ++k, n /= 10) word.insert(0, 1, "abcdefghij"[n % 10]);
    words += word + "\n";
  }
  return words;
}

// The verdict on standard output with status 0, a refusal on standard error
// with status 1, in the game's words.
TEST(LadderCommand, ChecksAListAsTheGameReadsIt) {
  ScratchDirectory directory;
  const std::string kCannotBeUsed =
      " cannot be used: no puzzle with a ladder of four or more words could be dealt from it.";
  struct Case {
    const char* name;
    std::string contents;
    int status;
    std::string line;
  };
  // A step changes one letter or rearranges the letters: abed to bead is a rearrangement, bead to
  // bear a change, bear to bare a rearrangement, which makes four words. In near.3le bat reaches
  // cot or cut through cat, three words at most, and apart.3le has no steps at all. The lists of
  // 5800 and 5801 words stand on either side of the size limit.
  const Case cases[] = {
      // abed - bead - bear - bare: one puzzle can be dealt.
      {"words.4le", "abed\nbare\nbead\nbear\n", 0, "words.4le: valid, 4 words of 4 letters."},
      // Without the suffix the first line gives the length; CR LF line ends
      // and characters after the word are fine.
      {"mine.txt", "cat x\r\ncog\r\ncot\r\ndog\r\n", 0, "mine.txt: valid, 4 words of 3 letters."},
      // Lists the game reads and then refuses: no ladder of four words.
      {"one.4le", "abed\n", 1, "one.4le" + kCannotBeUsed},
      {"near.3le", "bat\ncat\ncot\ncut\n", 1, "near.3le" + kCannotBeUsed},
      {"apart.3le", "cat\ndog\npig\n", 1, "apart.3le" + kCannotBeUsed},
      {"full.4le", FourLetterWords(5800), 0, "full.4le: valid, 5800 words of 4 letters."},
      {"long.4le", FourLetterWords(5801), 1,
       "Bad word list file long.4le, line 5801: more than 5800 words."},
      {"order.4le", "abed\nbale\nable\n", 1,
       "Bad word list file order.4le, line 3: out of order or repeated."},
      {"twice.3le", "cat\ncat\n", 1,
       "Bad word list file twice.3le, line 2: out of order or repeated."},
      {"caps.5le", "adore\nBread\ncrane\n", 1,
       "Bad word list file caps.5le, line 2: not a word of 5 letters a to z."},
      {"short.5le", "adore\nbred\n", 1,
       "Bad word list file short.5le, line 2: not a word of 5 letters a to z."},
      {"six.txt", "sixers\n", 1,
       "Bad word list file six.txt, line 1: not a word of 3, 4 or 5 letters a to z."},
      {"empty.3le", "", 1, "Bad word list file empty.3le: no words; no puzzle can be dealt."},
  };
  for (const Case& c : cases) {
    directory.WriteFile(c.name, c.contents);
    const CommandRun run = RunLadder(std::string("--check ") + c.name);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.output, c.status == 0 ? c.line + "\n" : "") << c.name;
    EXPECT_EQ(run.errors, c.status == 0 ? "" : "ladder: " + c.line + "\n") << c.name;
  }
}

// No argument or file name reaches the terminal with its control
// characters: each is shown as '?'.
TEST(LadderCommand, ShowsControlCharactersOfArgumentsAsQuestionMarks) {
  ScratchDirectory directory;
  directory.WriteFile("four.txt", kFourLetterList);
  struct Case {
    const char* arguments;
    const char* first_line;
  };
  // The shell's printf turns the octal escapes into real bytes before the command starts. ESC and
  // BEL become one ? each, so the first name reads x?]0;T?. The two bytes 302 233 are the UTF-8
  // form of a single control character, U+009B, and give a single ? as well. In the --chek case
  // and the one with a lone start word, another problem is reported and the argument with the
  // control character is not shown.
  const Case cases[] = {
      {"--check \"$(printf 'x\\033]0;T\\a')\"",
       "ladder: x?]0;T?: Word lists not found in current drive and directory."},
      {"--chek \"$(printf '\\033[2J')\"", "ladder: unknown option '--chek'"},
      {"\"$(printf '\\302\\233')2J\" cold", "ladder: a pair needs a start and a target word"},
      {"four.txt cold warm \"$(printf '\\033[2J')\"", "ladder: unexpected argument '?[2J'"},
      {"\"$(printf '\\302\\2331m.4le')\" cold warm",
       "ladder: ?1m.4le: Word lists not found in current drive and directory."},
      {"--check \"$(printf 'dir\\n/x.4le')\"",
       "ladder: dir?/x.4le: Word lists not found in current drive and directory."},
  };
  for (const Case& c : cases) {
    const CommandRun run = RunLadder(c.arguments);
    // Usage text may follow, so only the first line is compared. A newline let through from the
    // dir argument would end that line early and fail the comparison.
    EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')), c.first_line) << c.arguments;
    for (const char byte : run.errors) {
      // Plain char may be signed, which would make bytes from 0x80 up negative and fail the test
      // against 0x20.
      const auto u = static_cast<unsigned char>(byte);
      // 0xC2 is barred because it is the lead byte of the UTF-8 controls U+0080 to U+009F.
      EXPECT_TRUE(u == '\n' || (u >= 0x20 && u != 0x7F && u != 0xC2))
          << c.arguments << ": " << run.errors;
    }
  }
}

TEST(LadderCommand, PassesTheShippedLists) {
  ScratchDirectory directory;  // for the errors' file
  for (const char* length : {"3", "4", "5"}) {
    // The command runs in the scratch directory, so LOCKUP_SOURCE_DIR has to be an absolute path.
    const std::string name = std::string(LOCKUP_SOURCE_DIR) + "/data/words." + length + "le";
    const CommandRun run = RunLadder("--check " + name);
    EXPECT_EQ(run.status, 0) << name << ": " << run.errors;
    // The number of words is left out of the comparison, so the lists can grow or shrink.
    EXPECT_NE(run.output.find(std::string(" words of ") + length + " letters.\n"),
              std::string::npos)
        << run.output;
  }
}

TEST(LadderCommand, EndsWithTheStopLineOfAnInternalLimit) {
  ScratchDirectory directory;
  // 151 neighbours of abcde.
  std::vector<std::string> words = CrowdedAbcde(26);
  std::string list;
  // The command refuses a list that is out of order, so the words are sorted before they are
  // written.
  std::sort(words.begin(), words.end());
  for (const std::string& word : words) list += word + "\n";
  directory.WriteFile("five.txt", list);
  // bbcde is one letter away from abcde, yet the run ends at the limit before that ladder is
  // printed. The stop line comes without the prefix "ladder: ", and the status is 1 as for a list
  // error.
  const CommandRun run = RunLadder("five.txt abcde bbcde");
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "Error number KDX07; STOP\n");
  EXPECT_EQ(run.status, 1);
}

TEST(LadderAnswers, SplitPairTakesExactlyTwoWords) {
  std::string_view start;
  std::string_view target;
  // Blanks and tabs both separate words, and those at either end are ignored.
  EXPECT_TRUE(SplitPair("  cold \t warm ", start, target));
  EXPECT_EQ(start, "cold");
  EXPECT_EQ(target, "warm");
  EXPECT_FALSE(SplitPair("cold", start, target));
  EXPECT_FALSE(SplitPair("cold warm worm", start, target));
  EXPECT_FALSE(SplitPair("", start, target));
}

}  // namespace
}  // namespace lockup::testing
