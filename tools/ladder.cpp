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
// "No solution--" text. The word length is that of the first START; the list
// is read and checked as the game reads its own.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/word_list_file.h"
#include "screen/program_stops.h"
#include "screen/terminal.h"
#include "solver/ladder_answers.h"
#include "solver/ladder_search.h"
#include "solver/search_tables.h"

namespace {

using namespace lockup;

constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "usage: ladder WORDFILE START TARGET\n"
    "       ladder WORDFILE < pairs    (one \"START TARGET\" a line)\n"
    "       ladder --check WORDFILE\n";

struct LadderSession {
  std::string list_name;
  int32_t word_length = 0;  // 0 until the first good START
  PoolEntry words[kWordListCapacity];
  int32_t word_count = 0;
  SearchTables tables;
};

// Reads the list once the first pair has fixed the word length.
void LoadFor(LadderSession& session, int32_t word_length) {
  session.word_length = word_length;
  ReadWordListFile(session.list_name, word_length, session.words, kWordListCapacity,
                   session.word_count);
  CreateSearchTables(session.tables, word_length);
}

// The answer line for one input line; `bad` tells a bad pair.
std::string Answer(LadderSession& session, std::string_view line, bool& bad) {
  bad = true;
  std::string_view start;
  std::string_view target;
  if (!SplitPair(line, start, target)) return "Bad pair: expected two words, START TARGET.";
  std::string problem;
  const WordListView list = ViewOf(session.words);
  if (session.word_length == 0) {
    problem = WordProblem(start, 0, list, 0, session.list_name);
    if (!problem.empty()) return problem.insert(0, "Bad pair: ");
    LoadFor(session, static_cast<int32_t>(start.size()));
  }
  for (std::string_view word : {start, target}) {
    problem = WordProblem(word, session.word_length, list, session.word_count, session.list_name);
    if (!problem.empty()) return problem.insert(0, "Bad pair: ");
  }
  bad = false;
  WordField pair[2] = {BlankWord(), BlankWord()};
  start.copy(pair[0].letters, start.size());
  target.copy(pair[1].letters, target.size());
  LadderText result{};
  int32_t result_length = 0;
  const SearchTables& t = session.tables;
  LadderSearch(pair, session.word_length, list, session.word_count, t.frontier_table.get(),
               t.next_table.get(), t.frontier_capacity, t.max_ladder_words, result_length, result);
  return LadderLine(result, result_length, session.word_length);
}

int AnswerOnePair(LadderSession& session, std::string_view start, std::string_view target) {
  bool bad = false;
  std::string pair(start);
  pair.append(" ").append(target);
  const std::string line = Answer(session, pair, bad);
  if (bad) {
    std::fprintf(stderr, "ladder: %s\n", line.c_str());
    return kExitUsage;
  }
  WriteLine(line);
  return kExitNormal;
}

// Bad pairs get their message on the answer's line, so that line n of the
// output always answers line n of the input.
int AnswerPairsFromInput(LadderSession& session) {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    bool bad = false;
    WriteLine(Answer(session, line, bad));
  }
  return kExitNormal;
}

// A name ending in ".3le", ".4le" or ".5le" (words.4le, mine.4le) gives the
// word length, as the game's own file names do; 0 for any other name.
int32_t WordLengthFromName(std::string_view name) {
  constexpr std::string_view kSuffix = ".?le";
  if (name.size() < kSuffix.size()) return 0;
  const std::string_view end = name.substr(name.size() - kSuffix.size());
  if (end[0] != '.' || end.substr(2) != "le") return 0;
  const int32_t digit = end[1] - '0';
  return digit >= kShortestGameWord && digit <= kLongestGameWord ? digit : 0;
}

// Otherwise the letters a to z that begin the first line. A file that cannot
// be read gets the shortest length, so that the reader reports why.
int32_t WordLengthFromFirstLine(std::FILE* file) {
  int32_t letters = 0;
  for (int c = std::fgetc(file); c >= 'a' && c <= 'z' && letters <= kLongestGameWord;
       c = std::fgetc(file)) {
    ++letters;
  }
  return std::ferror(file) != 0 ? kShortestGameWord : letters;
}

// Reads the list with the game's own checks; a bad list stops there with the
// game's message and status.
int CheckList(LadderSession& session) {
  const std::string& name = session.list_name;
  // Our own line for a missing file: the game's text is about where to start
  // the game.
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) {
    const int error_number = errno;
    WriteLine("Cannot open word list file " + name + ": " + std::strerror(error_number) + ".");
    StopTerminated();
  }
  int32_t word_length = WordLengthFromName(name);
  if (word_length == 0) word_length = WordLengthFromFirstLine(file);
  std::fclose(file);
  if (word_length < kShortestGameWord || word_length > kLongestGameWord) {
    WriteLine("Bad word list file " + name + ", line 1: not a word of 3, 4 or 5 letters a to z.");
    StopTerminated();
  }
  ReadWordListFile(name, word_length, session.words, kWordListCapacity, session.word_count);
  if (session.word_count == 0) {
    WriteLine("Bad word list file " + name + ": no words; no puzzle can be dealt.");
    StopTerminated();
  }
  WriteLine(name + ": valid, " + std::to_string(session.word_count) + " words of " +
            std::to_string(word_length) + " letters.");
  return kExitNormal;
}

}  // namespace

int main(int argc, char** argv) {
  static LadderSession session;  // the word list is too big for the stack
  if (argc == 4) {
    session.list_name = argv[1];
    return AnswerOnePair(session, argv[2], argv[3]);
  }
  if (argc == 3 && std::string_view(argv[1]) == "--check") {
    session.list_name = argv[2];
    return CheckList(session);
  }
  if (argc == 2 && argv[1][0] != '-') {
    session.list_name = argv[1];
    return AnswerPairsFromInput(session);
  }
  std::fputs(kUsage.data(), stderr);
  return kExitUsage;
}
