#include "tools/ladder_answers.h"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "solver/ladder_answer.h"
#include "solver/ladder_search.h"
#include "solver/neighbours.h"
#include "solver/search_work.h"
#include "solver/word_lookup.h"

namespace lockup {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view NextWord(std::string_view& rest) {
  size_t begin = 0;
  while (begin < rest.size() && IsBlank(rest[begin])) ++begin;
  size_t end = begin;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(begin, end - begin);
  rest.remove_prefix(end);
  return word;
}

// The word as typed, for a message: printable ASCII kept, anything else as ?.
std::string Shown(std::string_view word) {
  std::string shown;
  for (char c : word.substr(0, 20)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (word.size() > 20) shown += "...";
  return shown;
}

// The pieces run together (one append each keeps g++ 12's overlap warning
// for chained string sums away).
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece.data(), piece.size());
  return text;
}

}  // namespace

bool SplitPair(std::string_view line, std::string_view& start, std::string_view& target) {
  std::string_view rest = line;
  start = NextWord(rest);
  target = NextWord(rest);
  const std::string_view more = NextWord(rest);
  return !start.empty() && !target.empty() && more.empty();
}

std::string WordProblem(std::string_view word, int32_t word_length, WordListView dictionary,
                        int32_t dictionary_count, std::string_view list_name) {
  const std::string shown = Shown(word);
  for (char c : word) {
    if (c < 'a' || c > 'z') return Joined({"\"", shown, "\" holds characters other than a to z."});
  }
  const auto letters = static_cast<int32_t>(word.size());
  const std::string count = std::to_string(letters);
  if (word_length == 0) {
    if (letters < kShortestGameWord || letters > kLongestGameWord) {
      return Joined({"\"", shown, "\" has ", count, " letters; words have 3, 4 or 5."});
    }
    return "";
  }
  if (letters != word_length) {
    return Joined({"\"", shown, "\" has ", count, " letters; the list's words have ",
                   std::to_string(word_length), "."});
  }
  WordField field = BlankWord();
  std::memcpy(field.letters, word.data(), word.size());
  int32_t position = 0;
  if (!FindWord(field, word_length, dictionary, dictionary_count, position)) {
    return Joined({"\"", shown, "\" is not in ", list_name, "."});
  }
  return "";
}

bool CanDealPuzzle(WordListView dictionary, int32_t dictionary_count, SearchWorkspace& workspace) {
  // Words at distance d (in moves) are joined by a shortest ladder of d + 1
  // words, and a word farther than kShortestPuzzleLadder - 1 moves away has
  // one at exactly that distance on its way: a breadth-first walk from each
  // word that stops at that depth finds a pair if there is one.
  const int32_t word_length = workspace.word_length;
  const int32_t depth_wanted = kShortestPuzzleLadder - 1;
  const size_t count = static_cast<size_t>(dictionary_count);
  std::vector<int32_t> depth(count + 1);
  std::vector<int32_t> level;
  std::vector<int32_t> next_level;
  for (int32_t root = 1; root <= dictionary_count; ++root) {
    std::fill(depth.begin(), depth.end(), -1);
    depth[static_cast<size_t>(root)] = 0;
    level.assign(1, root);
    for (int32_t d = 1; d <= depth_wanted && !level.empty(); ++d) {
      next_level.clear();
      for (const int32_t position : level) {
        const char* letters =
            dictionary.first_entry + static_cast<size_t>(position - 1) * dictionary.entry_width;
        SearchWork& work = WorkOf(workspace);
        CollectNeighbours(work, WordOf(letters, word_length), word_length, dictionary,
                          dictionary_count);
        for (int32_t k = 0; k < work.candidate_count; ++k) {
          int32_t found = 0;
          if (FindWord(work.candidates[k], word_length, dictionary, dictionary_count, found) == 0) {
            continue;
          }
          if (depth[static_cast<size_t>(found)] >= 0) continue;
          depth[static_cast<size_t>(found)] = d;
          next_level.push_back(found);
        }
      }
      level.swap(next_level);
    }
    // Any word reached at the last depth makes a puzzle; the game's own
    // search has the last word.
    for (const int32_t target : level) {
      if (depth[static_cast<size_t>(target)] != depth_wanted) break;
      const char* start_letters =
          dictionary.first_entry + static_cast<size_t>(root - 1) * dictionary.entry_width;
      const char* target_letters =
          dictionary.first_entry + static_cast<size_t>(target - 1) * dictionary.entry_width;
      const WordField pair[2] = {WordOf(start_letters, word_length),
                                 WordOf(target_letters, word_length)};
      const LadderAnswer answer = LadderSearch(pair, dictionary, dictionary_count, workspace);
      if (answer.kind == LadderKind::kFound && answer.word_count >= kShortestPuzzleLadder) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace lockup
