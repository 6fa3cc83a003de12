// The `ladder` command's input lines, through the functions it answers each
// line with: the pair split and checked, the search, the answer line. Every
// answer is checked against a plain breadth-first search of the same list:
// a ladder found must be a shortest one, and "No solution" must mean that
// there is none within the length limit.
//
// Input: byte 1 picks the word list, the rest is lines of "START TARGET".
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "screen/terminal.h"
#include "screen/terminal_scripted.h"
#include "solver/ladder_search.h"
#include "solver/search_workspace.h"
#include "tools/ladder_answers.h"
#include "words/word_list_file.h"

namespace {

using namespace lockup;

// Lines after the 64th are ignored, which bounds the searches a single input can cost.
constexpr int32_t kLinesPerInput = 64;

// Abort is what the fuzzing engine records as a failing input. Since this never returns, the code
// after a check can rely on the checked condition.
[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "ladder lines: %s\n", what.c_str());
  std::abort();
}

// One word list with its move graph, worked out word by word.
struct ListGraph {
  std::string name;
  int32_t word_length = 0;
  std::vector<PoolEntry> entries;
  // Entries is sized to the full capacity; only its first count entries hold words, and words[k]
  // is the text of entries[k].
  int32_t count = 0;
  std::vector<std::string> words;
  std::vector<std::vector<int32_t>> moves;  // by index into words
  SearchWorkspace workspace;
};

// A binary search, so words must be in ascending order. Callers use -1 as the sign that a spelling
// is not in the list.
int32_t IndexOf(const ListGraph& list, const std::string& word) {
  const auto found = std::lower_bound(list.words.begin(), list.words.end(), word);
  return found != list.words.end() && *found == word
             ? static_cast<int32_t>(found - list.words.begin())
             : -1;
}

// Callers may offer any spelling: one that is not in the list is dropped here. So is the word
// itself, which turns up whenever a position is given its own letter again.
void AddMove(ListGraph& list, int32_t from, const std::string& word) {
  const int32_t to = IndexOf(list, word);
  auto& moves = list.moves[static_cast<size_t>(from)];
  if (to >= 0 && to != from && std::find(moves.begin(), moves.end(), to) == moves.end()) {
    moves.push_back(to);
  }
}

void LoadList(ListGraph& list, const std::string& name, int32_t word_length) {
  list.name = name;
  list.word_length = word_length;
  list.entries.resize(kWordListCapacity);
  const WordListReading reading = ReadWordListFile(name, word_length, list.entries.data(),
                                                   kWordListCapacity, list.count, nullptr);
  if (reading.problem != WordListProblem::kNone) Fault("cannot read " + name);
  for (int32_t k = 0; k < list.count; ++k) {
    list.words.emplace_back(list.entries[static_cast<size_t>(k)].letters,
                            static_cast<size_t>(word_length));
  }
  // All words must be in place before the first move is added, because AddMove looks each
  // candidate up among them and would miss a word not yet loaded.
  list.moves.resize(list.words.size());
  for (int32_t k = 0; k < list.count; ++k) {
    const std::string& word = list.words[static_cast<size_t>(k)];
    for (size_t position = 0; position < word.size(); ++position) {
      std::string changed = word;
      for (char letter = 'a'; letter <= 'z'; ++letter) {
        changed[position] = letter;
        AddMove(list, k, changed);
      }
    }
    std::string letters = word;
    // next_permutation reaches every order only when it starts from the ascending one. It skips
    // equal arrangements, so the letters a, l, l give three candidates, not six.
    std::sort(letters.begin(), letters.end());
    do {
      AddMove(list, k, letters);
    } while (std::next_permutation(letters.begin(), letters.end()));
  }
  list.workspace.word_length = word_length;
}

// The lists are loaded on the first call and kept for later inputs, as working out the moves is
// far too slow to repeat. The reference is not const because a search writes to the list's
// workspace.
std::vector<ListGraph>& Lists() {
  static std::vector<ListGraph> lists = [] {
    std::vector<ListGraph> loaded(6);
    const std::string folders[] = {LOCKUP_SOURCE_DIR "/data",
                                   LOCKUP_SOURCE_DIR "/tests/soak/lists/small"};
    for (int32_t k = 0; k < 6; ++k) {
      // The index fixes both folder and length: 0 to 2 are lengths 3 to 5 in the first folder, 3
      // to 5 the same in the second. So k = 4 gives length 4 in the second folder.
      const int32_t length = 3 + k % 3;
      LoadList(loaded[static_cast<size_t>(k)],
               folders[k / 3] + "/words." + std::to_string(length) + "le", length);
    }
    return loaded;
  }();
  return lists;
}

// Moves on a shortest ladder, or -1 when there is none.
int32_t Distance(const ListGraph& list, int32_t from, int32_t to) {
  std::vector<int32_t> distance(list.words.size(), -1);
  std::deque<int32_t> open{from};
  distance[static_cast<size_t>(from)] = 0;
  while (!open.empty()) {
    const int32_t word = open.front();
    open.pop_front();
    if (word == to) return distance[static_cast<size_t>(word)];
    for (const int32_t next : list.moves[static_cast<size_t>(word)]) {
      // A distance of -1 also means not reached yet. Breadth-first order makes the first distance
      // given to a word its smallest, so it is never revised.
      if (distance[static_cast<size_t>(next)] >= 0) continue;
      distance[static_cast<size_t>(next)] = distance[static_cast<size_t>(word)] + 1;
      open.push_back(next);
    }
  }
  return -1;
}

bool IsGoodWord(const ListGraph& list, std::string_view word) {
  if (word.size() != static_cast<size_t>(list.word_length)) return false;
  for (const char c : word) {
    if (c < 'a' || c > 'z') return false;
  }
  return IndexOf(list, std::string(word)) >= 0;
}

// First the program's verdict on the pair is compared with IsGoodWord, then a good pair is
// searched and the result compared with Distance, then the ladder is walked word by word. The
// order matters: the later steps look words up and read the result text on the strength of the
// earlier checks.
void CheckAnswer(ListGraph& list, std::string_view line) {
  std::string_view start;
  std::string_view target;
  const bool split = SplitPair(line, start, target);
  const WordListView view = ViewOf(list.entries.data());
  std::string problem;
  if (split) {
    // The target is judged only if the start passed, so an empty problem means that both words
    // were accepted.
    problem = WordProblem(start, list.word_length, view, list.count, list.name);
    if (problem.empty()) {
      problem = WordProblem(target, list.word_length, view, list.count, list.name);
    }
  }
  const bool good = split && IsGoodWord(list, start) && IsGoodWord(list, target);
  if (!split) return;
  if (good != problem.empty()) Fault("pair '" + std::string(line) + "' judged wrongly: " + problem);
  if (!good) return;

  WordField pair[2] = {BlankWord(), BlankWord()};
  start.copy(pair[0].letters, start.size());
  target.copy(pair[1].letters, target.size());
  LadderText result{};
  // No ladder has a length of -1, so the value shows below whether WriteLadderText touched the
  // length when it reported no solution.
  int32_t result_length = -1;
  LadderAnswer found;
  try {
    found = LadderSearch(pair, view, list.count, list.workspace);
  } catch (const ScriptedStop& stop) {
    Fault("the search stopped: " + stop.last_words);
  }
  WriteLadderText(found, list.word_length, result_length, result);
  const std::string answer = LadderLine(found, list.word_length);

  const std::string pair_text = std::string(start) + " " + std::string(target);
  // This counts moves while the result and the limit count words, one more: a pair one move apart
  // has moves = 1 and a ladder of 2 words.
  const int32_t moves =
      Distance(list, IndexOf(list, std::string(start)), IndexOf(list, std::string(target)));
  // A word to itself: the search never meets at a root word, so it answers
  // with a round trip through a neighbour, or with no solution when it finds
  // none; only the soundness of a ladder is checked.
  const bool to_itself = start == target;
  const int32_t longest = LimitsForWordLength(list.word_length).longest_ladder_words;
  // The message is 11 characters long. Ladder words are lowercase, so the capital N keeps a ladder
  // from being taken for it.
  const bool no_solution = std::string_view(result.text, 11) == "No solution";
  if (no_solution) {
    if (result_length != -1) Fault(pair_text + ": the length changed without a ladder");
    if (to_itself) return;
    if (moves >= 0 && moves + 1 <= longest) {
      Fault(pair_text + ": \"" + answer + "\" but a ladder of " + std::to_string(moves + 1) +
            " words exists");
    }
    // The exact wording is required only when a ladder exists but is too long. With moves at -1,
    // any answer beginning with "No solution" passes.
    if (moves >= 0 && answer != "No solution--     length exceeds max.") {
      Fault(pair_text + ": \"" + answer + "\" for a ladder beyond the limit");
    }
    return;
  }
  if (!to_itself && (moves < 0 || moves + 1 > longest)) {
    Fault(pair_text + ": a ladder where none can be");
  }
  // This also holds for a word paired with itself, whose round trip has no shortest length to
  // compare with. It keeps the loop below from reading words past the longest ladder.
  if (result_length < 2 || result_length > longest) {
    Fault(pair_text + ": a ladder of " + std::to_string(result_length) + " words");
  }
  if (!to_itself && result_length != moves + 1) {
    Fault(pair_text + ": a ladder of " + std::to_string(result_length) +
          " words, the shortest has " + std::to_string(moves + 1));
  }
  std::string expected;
  for (int32_t k = 0; k < result_length; ++k) {
    // The words stand back to back without separators: with 4 letters, word 2 occupies characters
    // 8 to 11.
    const std::string word(result.text + k * list.word_length,
                           static_cast<size_t>(list.word_length));
    const int32_t index = IndexOf(list, word);
    if (index < 0) Fault(pair_text + ": ladder word " + word + " is not in the list");
    if (k == 0 && word != start) Fault(pair_text + ": the ladder does not begin with START");
    if (k == result_length - 1 && word != target) {
      Fault(pair_text + ": the ladder does not end with TARGET");
    }
    if (k > 0) {
      const std::string before(result.text + (k - 1) * list.word_length,
                               static_cast<size_t>(list.word_length));
      // The lookup cannot give -1 here, as the previous pass found this same word in the list.
      const auto& moves_from = list.moves[static_cast<size_t>(IndexOf(list, before))];
      if (std::find(moves_from.begin(), moves_from.end(), index) == moves_from.end()) {
        Fault(pair_text + ": " + before + " to " + word + " is not one move");
      }
    }
    expected += (k == 0 ? "" : " ") + word;
  }
  if (answer != expected) Fault(pair_text + ": answer line \"" + answer + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  ListGraph& list = Lists()[data[0] % 6];
  ResetScriptedTerminal();
  std::string_view lines(reinterpret_cast<const char*>(data + 1), size - 1);
  for (int32_t k = 0; k < kLinesPerInput && !lines.empty(); ++k) {
    const size_t end = lines.find('\n');
    CheckAnswer(list, lines.substr(0, end));
    // An empty line between two line feeds is still passed on, while a final line feed adds no
    // further line.
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
  }
  return 0;
}
