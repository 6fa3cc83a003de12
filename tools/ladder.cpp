// ladder - a shortest ladder between two words of a word list, by the game's
// own search and limits: the puzzle setter's check of a ladder.
//
//   ladder WORDFILE START TARGET   one pair
//   ladder WORDFILE                pairs "START TARGET" from standard input,
//                                  one a line, one answer line each
//   ladder --check WORDFILE        is the list one the game accepts, and
//                                  how many words does it hold
//
// An answer is the ladder's words separated by blanks, or the search's
// "No solution--" text. The list is read by the game's own reader, with its
// checks and its messages; the word length comes from the list (its name's
// ".3le", ".4le" or ".5le", or else its first line), and a pair of another
// length is a bad pair.
// Answers go to standard output, every error to standard error; an answer
// that cannot be written ends the run with status 1.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "lockup_version.h"
#include "solver/ladder_answer.h"
#include "solver/ladder_search.h"
#include "tools/ladder_answers.h"
#include "words/printable_text.h"
#include "words/program_stops.h"
#include "words/word_list_file.h"
#include "words/word_types.h"

namespace {

using namespace lockup;

// A pair line longer than this is not a pair; the rest of it is skipped.
constexpr size_t kLongestPairLine = 1024;

// The name the program was started by (installed, letter-lockup-ladder; in
// the build tree, ladder), for its messages and its usage. Set once, in main.
std::string program_name = "ladder";

std::string UsageText() {
  const std::string& name = program_name;
  return "Usage: " + name + " WORDFILE START TARGET\n" + "       " + name +
         " WORDFILE < PAIRS    (one \"START TARGET\" a line)\n" + "       " + name +
         " --check WORDFILE\n" + "       " + name + " --help | --version\n";
}

constexpr std::string_view kDescription =
    "\n"
    "Print a shortest word ladder between START and TARGET over the words of\n"
    "WORDFILE, with the search and limits of letter-lockup, or \"No solution--\"\n"
    "when there is none. With --check, read WORDFILE as the game reads its\n"
    "lists and say whether the game would accept it.\n"
    "\n"
    "  --check WORDFILE  check a word list and count its words\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 a bad word list or an output error,\n"
    "2 wrong arguments or a bad pair (the other pairs are answered).\n";

struct LadderSession {
  std::string list_name;
  int32_t word_length = 0;
  PoolEntry words[kWordListCapacity];
  int32_t word_count = 0;
  SearchWorkspace workspace;
};

[[noreturn]] void StopOnOutputError() {
  const int error_number = errno;
  std::fprintf(stderr, "%s: cannot write the answers: %s\n", program_name.c_str(),
               std::strerror(error_number));
  std::exit(kExitError);
}

// Text on standard output, or the end of the run.
void WriteOut(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) StopOnOutputError();
}

void WriteAnswer(std::string_view line) {
  WriteOut(line);
  WriteOut("\n");
}

void FinishOutput() {
  if (std::fflush(stdout) != 0) StopOnOutputError();
}

// A name ending in ".3le", ".4le" or ".5le" (words.4le, mine.4le) gives the
// word length, as the game's own file names do; 0 for any other name, whose
// first line then gives it.
int32_t WordLengthFromName(std::string_view name) {
  constexpr std::string_view kSuffix = ".?le";
  if (name.size() < kSuffix.size()) return 0;
  const std::string_view end = name.substr(name.size() - kSuffix.size());
  if (end[0] != '.' || end.substr(2) != "le") return 0;
  const int32_t digit = end[1] - '0';
  return digit >= kShortestGameWord && digit <= kLongestGameWord ? digit : 0;
}

// Reads the list with the game's own reader; a refused list ends the run with
// the game's message, the file's name added where the game's text has none.
void ReadList(LadderSession& session) {
  const WordListReading reading =
      ReadWordListFile(session.list_name, WordLengthFromName(session.list_name), session.words,
                       kWordListCapacity, session.word_count, nullptr);
  session.word_length = reading.word_length;
  session.workspace.word_length = reading.word_length;
  if (reading.problem == WordListProblem::kNone) return;
  const WordListMessage message =
      DescribeWordListProblem(reading, session.list_name, kWordListCapacity);
  const std::string_view line = message.Line(message.headline);
  if (message.names_the_file) {
    std::fprintf(stderr, "%s: %.*s\n", program_name.c_str(), static_cast<int>(line.size()),
                 line.data());
  } else {
    std::fprintf(stderr, "%s: %s: %.*s\n", program_name.c_str(),
                 Printable(session.list_name).c_str(), static_cast<int>(line.size()), line.data());
  }
  std::exit(kExitError);
}

// The answer line for one input line; `bad` tells a bad pair.
std::string Answer(LadderSession& session, std::string_view line, bool& bad) {
  bad = true;
  std::string_view start;
  std::string_view target;
  if (!SplitPair(line, start, target)) return "Bad pair: expected two words, START TARGET.";
  const WordListView list = ViewOf(session.words);
  for (std::string_view word : {start, target}) {
    std::string problem = WordProblem(word, session.word_length, list, session.word_count,
                                      Printable(session.list_name));
    if (!problem.empty()) return problem.insert(0, "Bad pair: ");
  }
  bad = false;
  // The shortest ladder from a word to itself is the word alone.
  if (start == target) return std::string(start);
  WordField pair[2] = {BlankWord(), BlankWord()};
  start.copy(pair[0].letters, start.size());
  target.copy(pair[1].letters, target.size());
  const LadderAnswer answer = LadderSearch(pair, list, session.word_count, session.workspace);
  return LadderLine(answer, session.word_length);
}

int AnswerOnePair(LadderSession& session, std::string_view start, std::string_view target) {
  ReadList(session);
  bool bad = false;
  std::string pair(start);
  pair.append(" ").append(target);
  const std::string line = Answer(session, pair, bad);
  if (bad) {
    std::fprintf(stderr, "%s: %s\n", program_name.c_str(), line.c_str());
    return kExitUsage;
  }
  WriteAnswer(line);
  FinishOutput();
  return kExitNormal;
}

// One line of standard input into `line`, at most kLongestPairLine bytes of
// it; the rest of a longer line is read and dropped. False at the end of the
// input with no line begun.
bool ReadPairLine(std::string& line, bool& too_long) {
  line.clear();
  too_long = false;
  int c = std::getc(stdin);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::getc(stdin)) {
    if (line.size() < kLongestPairLine) {
      line += static_cast<char>(c);
    } else {
      too_long = true;
    }
  }
  return true;
}

// A bad pair gets its message as its answer line, so that line n of the
// output always answers line n of the input; the run goes on, and ends with
// kExitUsage.
int AnswerPairsFromInput(LadderSession& session) {
  ReadList(session);
  std::string line;
  bool too_long = false;
  bool any_bad = false;
  while (ReadPairLine(line, too_long)) {
    bool bad = too_long;
    WriteAnswer(too_long ? "Bad pair: line too long." : Answer(session, line, bad));
    any_bad = any_bad || bad;
  }
  if (std::ferror(stdin) != 0) {
    const int error_number = errno;
    std::fprintf(stderr, "%s: cannot read the pairs: %s\n", program_name.c_str(),
                 std::strerror(error_number));
    return kExitError;
  }
  FinishOutput();
  return any_bad ? kExitUsage : kExitNormal;
}

// Reads the list with the game's own checks, then deals from it as the game
// would; a list the game refuses ends the run there, with the game's reason.
int CheckList(LadderSession& session) {
  ReadList(session);
  const std::string name = Printable(session.list_name);
  if (session.word_count == 0) {
    std::fprintf(stderr, "%s: Bad word list file %s: no words; no puzzle can be dealt.\n",
                 program_name.c_str(), name.c_str());
    return kExitError;
  }
  if (!CanDealPuzzle(ViewOf(session.words), session.word_count, session.workspace)) {
    std::fprintf(stderr, "%s: %s cannot be used: %.*s\n", program_name.c_str(), name.c_str(),
                 static_cast<int>(kNoPuzzleReason.size()), kNoPuzzleReason.data());
    return kExitError;
  }
  WriteAnswer(name + ": valid, " + std::to_string(session.word_count) + " words of " +
              std::to_string(session.word_length) + " letters.");
  FinishOutput();
  return kExitNormal;
}

// What was wrong, then the usage, as the game says it.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "%s: %s\n", program_name.c_str(), Printable(problem).c_str());
  std::fputs(UsageText().c_str(), stderr);
  return kExitUsage;
}

int Help() {
  WriteOut(UsageText());
  WriteOut(kDescription);
  FinishOutput();
  return kExitNormal;
}

int Version() {
  WriteAnswer(program_name + " (letter-lockup) " + kProgramVersion);
  WriteOut(kVersionNotice);
  FinishOutput();
  return kExitNormal;
}

bool IsOption(const char* argument) {
  return argument[0] == '-' && argument[1] != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  static LadderSession session;  // the word list is too big for the stack
  if (argc > 0 && argv[0][0] != '\0') {
    const std::string_view path = argv[0];
    program_name = Printable(path.substr(path.rfind('/') + 1));
  }
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (argc == 2 && first == "--help") return Help();
  if (argc == 2 && first == "--version") return Version();
  if (argc == 3 && first == "--check" && !IsOption(argv[2])) {
    session.list_name = argv[2];
    return CheckList(session);
  }
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (!IsOption(argv[k])) continue;
    if (argument == "--help" || argument == "--version") {
      return Usage("option '" + std::string(argument) + "' stands alone");
    }
    if (argument == "--check" && k == 1) return Usage("--check takes one word list file");
    return Usage("unknown option '" + std::string(argument) + "'");
  }
  if (argc == 4) {
    session.list_name = argv[1];
    return AnswerOnePair(session, argv[2], argv[3]);
  }
  if (argc == 2) {
    session.list_name = argv[1];
    return AnswerPairsFromInput(session);
  }
  if (argc == 1) return Usage("a word list file is needed");
  if (argc == 3) return Usage("a pair needs a start and a target word");
  return Usage("unexpected argument '" + std::string(argv[4]) + "'");
}
