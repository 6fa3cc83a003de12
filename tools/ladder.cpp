// ladder - a shortest ladder between two words of a word list, by the game's
// own search and limits: the puzzle setter's check of a ladder.
//
//   ladder WORDFILE START TARGET   one pair
//   ladder WORDFILE                pairs "START TARGET" from standard input,
//                                  one a line, one answer line each
//
// An answer is the ladder's words separated by blanks, or the search's
// "No solution--" text. The word length is that of the first START; the list
// is read and checked as the game reads its own.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/word_list_file.h"
#include "screen/terminal.h"
#include "solver/ladder_answers.h"
#include "solver/ladder_search.h"
#include "solver/search_tables.h"

namespace {

using namespace lockup;

constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "usage: ladder WORDFILE START TARGET\n"
    "       ladder WORDFILE < pairs    (one \"START TARGET\" a line)\n";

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

}  // namespace

int main(int argc, char** argv) {
  static LadderSession session;  // the word list is too big for the stack
  if (argc == 4) {
    session.list_name = argv[1];
    return AnswerOnePair(session, argv[2], argv[3]);
  }
  if (argc == 2 && argv[1][0] != '-') {
    session.list_name = argv[1];
    return AnswerPairsFromInput(session);
  }
  std::fputs(kUsage.data(), stderr);
  return kExitUsage;
}
