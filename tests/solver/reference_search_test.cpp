// The search against a plain, slow rendering of its steps (sorted visited
// lists re-sorted after every head word, every neighbour looked up by
// halving, the meeting found by sorting the other side's paths by each
// position in turn), on random pairs over dense made-up lists and, when they
// are there, the shipped lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "solver/ladder_search.h"
#include "solver/search_workspace.h"
#include "solver/word_lookup.h"
#include "solver/word_moves.h"
#include "tests/solver/search_fixtures.h"
#include "words/word_arrays.h"

namespace lockup::testing {
namespace {

// One side's visited list, by its words.
void SortVisited(WordField* visited, int32_t visited_count, int32_t word_length) {
  // The key is the first word_length characters of an entry, and it must be in order before
  // FindWord halves the list again.
  HeapSortEntries(visited[0].letters, kWordFieldWidth, visited_count, 0, word_length);
}

// Rows 1 to row_count of one column of a path table (rows of row_width
// characters, paths of path_words words, head word first), by the word at
// `position` counted from the root word (the path's last word).
void SortPaths(char* column, int32_t row_width, int32_t row_count, int32_t path_words,
               int32_t position, int32_t word_length) {
  // Paths start with the newest word, so the root lies at the far end: with four words of three
  // letters, position 1 starts at character 9 and position 4 at character 0.
  HeapSortEntries(column, row_width, row_count, (path_words - position) * word_length, word_length);
}

struct ReferenceResult {
  LadderText text;
  // Stays at -7 unless a ladder is assembled. SearchOnce starts from the same number by default,
  // so the comparison also shows that a search without a ladder leaves the length alone.
  int32_t length;
};

// A breadth-first search from both ends: side 1 grows from the start word, side 2 from the target,
// one whole level at a time. The order of candidates, rows and sorts decides which of several
// ladders is found, so a reordering here can change the expected text. The dictionary is held by
// reference and must outlive the object.
class ReferenceSearch {
 public:
  // Two paths of h words that share their meeting word make a ladder of 2h - 1 words, so an odd
  // limit n gives h = (n + 1) / 2: a limit of 5 gives 3 words a side. A table row has room for the
  // longest such path.
  ReferenceSearch(const TinyDictionary& dictionary, int32_t longest_ladder_words)
      : dictionary_(dictionary),
        length_(dictionary.word_length),
        half_limit_((longest_ladder_words + 1) / 2),
        row_width_(half_limit_ * length_) {}

  ReferenceResult Run(const std::string& start, const std::string& target) {
    ReferenceResult result{};
    // The fill matches the one in SearchOnce, so characters the search leaves untouched are
    // compared too. The first 50 are blanked before any message or ladder is put over them.
    std::memset(result.text.text, '#', sizeof result.text.text);
    result.length = -7;
    std::memset(result.text.text, ' ', 50);
    const std::string roots[3] = {"", start, target};
    for (int32_t s = 1; s <= 2; ++s) {
      level_[s] = 1;
      frontier_[s] = {roots[s]};
      visited_[s] = {Field(roots[s])};
    }
    for (;;) {
      // Tested before a side is chosen, so at least one side can still grow when the choice below
      // falls on a side already at its limit.
      if (level_[1] >= half_limit_ && level_[2] >= half_limit_) {
        Put(result, "No solution--     length exceeds max.", 0);
        return result;
      }
      // The side with fewer paths grows, and a tie goes to side 1.
      int32_t s = frontier_[1].size() <= frontier_[2].size() ? 1 : 2;
      if (level_[s] == half_limit_) s = 3 - s;
      const int32_t o = 3 - s;
      // Raised before the rows are expanded: from here on a path in frontier_[s] has level_[s] - 1
      // words, which Assemble relies on.
      level_[s] += 1;
      std::vector<std::string> built;
      for (size_t row = 0; row < frontier_[s].size(); ++row) {
        const std::string path = frontier_[s][row];
        std::vector<WordField> candidates = Neighbours(path.substr(0, length_));
        // One head word without any neighbour ends the whole search, even when other rows are
        // left. This differs from the test after the loop, where neighbours existed but all had
        // been visited.
        if (candidates.empty()) {
          Put(result, "No solution--no breakout on", 0);
          result.text.text[33] = static_cast<char>('0' + s);
          return result;
        }
        std::vector<WordField> left;
        // The visited list does not change during this pass, so a word that comes up several times
        // among one row's candidates is kept as often. From aaab, the other three arrangements
        // come six times each, giving 1 + 3 * 6 = 19 entries.
        for (const WordField& c : candidates) {
          if (!InVisited(c, s)) left.push_back(c);
        }
        // All of the row's new words are tried against the other side before any is recorded, and
        // the first match in candidate order settles the ladder.
        for (const WordField& c : left) {
          if (InVisited(c, o)) {
            Assemble(result, s, path, c, o);
            return result;
          }
        }
        // Recorded and sorted before the next row, so later rows of the same level no longer take
        // these words.
        for (const WordField& c : left) visited_[s].push_back(c);
        SortVisited(visited_[s].data(), static_cast<int32_t>(visited_[s].size()), length_);
        for (const WordField& c : left) built.push_back(std::string(c.letters, length_) + path);
      }
      if (built.empty()) {
        Put(result, "No solution--no available new", 0);
        result.text.text[48] = static_cast<char>('0' + s);
        return result;
      }
      frontier_[s] = built;
    }
  }

 private:
  static void Put(ReferenceResult& result, const std::string& text, size_t at) {
    std::memcpy(result.text.text + at, text.data(), text.size());
  }

  // One-letter changes come before rearrangements in the result, and Run takes the first meeting
  // word in that order.
  std::vector<WordField> Neighbours(const std::string& head_letters) {
    const WordField head = Field(head_letters);
    std::vector<WordField> found;
    WordField variants[kVariantCapacity];
    const int32_t variant_count = OneLetterVariants(head, length_, variants);
    // Carried from one variant's lookup to the next, whereas each arrangement below begins with a
    // fresh zero.
    int32_t position = 0;
    for (int32_t k = 0; k < variant_count; ++k) {
      if (FindWord(variants[k], length_, dictionary_.View(), dictionary_.Count(), position)) {
        found.push_back(variants[k]);
      }
    }
    WordField arrangements[kArrangementCapacity];
    WordField scratch[kArrangementCapacity];
    const int32_t count = Rearrangements(head, length_, arrangements, scratch);
    for (int32_t k = 0; k < count; ++k) {
      // Swapping equal letters spells the head word again. Counted as a neighbour, it would hide
      // the case where a word has no way out.
      if (std::memcmp(arrangements[k].letters, head.letters, length_) == 0) continue;
      int32_t from_start = 0;
      if (FindWord(arrangements[k], length_, dictionary_.View(), dictionary_.Count(), from_start)) {
        found.push_back(arrangements[k]);
      }
    }
    return found;
  }

  bool InVisited(const WordField& word, int32_t side) {
    int32_t position = 0;
    return FindWord(word, length_, ViewOf(visited_[side].data()),
                    static_cast<int32_t>(visited_[side].size()), position) == 1;
  }

  // Word k of a path counted from its root: in "cogcotcat", three words of three letters, k = 1
  // gives "cat" and k = 3 gives "cog".
  std::string WordAt(const std::string& path, int32_t words, int32_t k) const {
    return path.substr(static_cast<size_t>((words - k) * length_), length_);
  }

  void Assemble(ReferenceResult& result, int32_t s, const std::string& expanded,
                const WordField& meeting, int32_t o) {
    // The other side's paths in rows of row_width characters, sorted by each
    // position from the root until the meeting word turns up.
    std::vector<char> column(frontier_[o].size() * row_width_, ' ');
    for (size_t r = 0; r < frontier_[o].size(); ++r) {
      std::memcpy(column.data() + r * row_width_, frontier_[o][r].data(), frontier_[o][r].size());
    }
    const int32_t rows = static_cast<int32_t>(frontier_[o].size());
    std::vector<WordField> key_list(frontier_[o].size());
    int32_t k_found = 0;
    int32_t p_found = 0;
    for (int32_t k = 1; k <= level_[o] && k_found == 0; ++k) {
      // At k = 1 the column holds the same root word in all rows, so it needs no sort. Later sorts
      // work on the order the previous one left, and as a heap sort does not keep equal rows in
      // order, that sequence affects which path is picked.
      if (k >= 2) SortPaths(column.data(), row_width_, rows, level_[o], k, length_);
      for (int32_t r = 0; r < rows; ++r) {
        // Rebuilt from the table after each sort, so that a position in the key list is also the
        // row of its path.
        key_list[r] =
            Field(std::string(column.data() + r * row_width_ + (level_[o] - k) * length_, length_));
      }
      int32_t position = 0;
      if (FindWord(meeting, length_, ViewOf(key_list.data()), rows, position)) {
        k_found = k;
        p_found = position;
      }
    }
    ASSERT_NE(k_found, 0) << "the meeting word is on no path";
    // FindWord counts positions from 1, rows count from 0.
    const std::string met(column.data() + (p_found - 1) * row_width_, level_[o] * length_);
    const std::string m(meeting.letters, length_);
    std::string ladder;
    const int32_t expanded_words = level_[s] - 1;
    // The ladder runs from start to target whichever side was expanded: side 1's path is read from
    // its root outwards, side 2's back towards its root. Stopping at k_found - 1 on the met path
    // keeps the meeting word from appearing twice.
    if (s == 1) {
      for (int32_t k = 1; k <= expanded_words; ++k) ladder += WordAt(expanded, expanded_words, k);
      ladder += m;
      for (int32_t k = k_found - 1; k >= 1; --k) ladder += WordAt(met, level_[o], k);
    } else {
      for (int32_t k = 1; k <= k_found - 1; ++k) ladder += WordAt(met, level_[o], k);
      ladder += m;
      for (int32_t k = expanded_words; k >= 1; --k) ladder += WordAt(expanded, expanded_words, k);
    }
    Put(result, ladder, 0);
    // The expanded path gives level_[s] - 1 words, the meeting word one, the met path k_found - 1.
    // With level_[s] = 3 and k_found = 2 that is 2 + 1 + 1 = 4.
    result.length = level_[s] + k_found - 1;
  }

  const TinyDictionary& dictionary_;
  int32_t length_;
  int32_t half_limit_;
  int32_t row_width_;
  // Index 0 of these arrays stays unused, so that 3 - s names the opposite side.
  int32_t level_[3] = {};
  std::vector<std::string> frontier_[3];
  std::vector<WordField> visited_[3];
};

// Entries of a side's visited list this list can give at most: per anagram
// class of c words with multiplier m, 1 + (c - 1) * m (see search_bounds.h).
int64_t VisitedBoundOf(const std::vector<std::string>& words) {
  std::map<std::string, std::pair<int64_t, int64_t>> classes;  // letters -> (words, m)
  for (const std::string& word : words) {
    std::string letters = word;
    std::sort(letters.begin(), letters.end());
    int64_t m = 1;
    for (size_t i = 0; i < letters.size();) {
      size_t same = 1;
      while (i + same < letters.size() && letters[i + same] == letters[i]) ++same;
      // The factorials of the letter counts multiply to the number of ways one spelling arises
      // from swapping equal letters: 2 * 2 = 4 for aabb.
      for (size_t f = 2; f <= same; ++f) m *= static_cast<int64_t>(f);
      i += same;
    }
    auto& entry = classes[letters];
    entry.first += 1;
    entry.second = m;
  }
  int64_t bound = 0;
  // The first word of a class to be visited enters once; expanding it can then bring in each of
  // the others m times within a single row.
  for (const auto& [letters, entry] : classes) bound += 1 + (entry.first - 1) * entry.second;
  return bound;
}

// Compares on random pairs, counting in `kinds` how often each kind of result
// came.
void CompareOnRandomPairs(std::map<std::string, int32_t>& kinds,
                          const std::vector<std::string>& words, int32_t word_length, int32_t pairs,
                          uint32_t seed, int32_t longest_ladder_words = 0) {
  const TinyDictionary dictionary(word_length, words);
  const int32_t limit = longest_ladder_words > 0
                            ? longest_ladder_words
                            : LimitsForWordLength(word_length).longest_ladder_words;
  const int64_t bound = VisitedBoundOf(words);
  std::mt19937 random(seed);
  std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
  for (int32_t n = 0; n < pairs; ++n) {
    const std::string start = words[pick(random)];
    const std::string target = words[pick(random)];
    ReferenceSearch reference(dictionary, limit);
    const ReferenceResult expected = reference.Run(start, target);
    const SearchOutcome fast = SearchOnce(false, dictionary, start, target, limit);
    ASSERT_EQ(std::string(fast.text.text, 288), std::string(expected.text.text, 288))
        << start << " " << target;
    ASSERT_EQ(fast.length, expected.length) << start << " " << target;
    // Read before the literal search below, which runs in the same workspace and would replace
    // these peaks.
    const SearchPeaks peaks = LastSearchPeaks(FixtureWorkspace());
    ASSERT_LE(std::max(peaks.visited_side_1, peaks.visited_side_2), bound);
    const SearchOutcome literal = SearchOnce(true, dictionary, start, target, limit);
    EXPECT_EQ(std::string(literal.text.text, 288), std::string(expected.text.text, 288));
    // "No solution--" is 13 characters long, so the key is the eight characters after it, such as
    // "no break" or "no avail".
    kinds[fast.line.rfind("No solution", 0) == 0 ? fast.line.substr(13, 8) : "ladder"] += 1;
  }
}

// Every kind of result turned up at least once.
void ExpectEveryKind(const std::map<std::string, int32_t>& kinds,
                     std::initializer_list<const char*> wanted) {
  for (const char* kind : wanted) EXPECT_GT(kinds.count(kind), 0u) << kind;
}

// Words of `length` letters over the first `letters` letters, each kept with
// the given chance: dense, with many anagrams and repeated letters.
std::vector<std::string> DenseList(int32_t length, int32_t letters, double keep, uint32_t seed) {
  std::mt19937 random(seed);
  std::bernoulli_distribution kept(keep);
  std::vector<std::string> words;
  std::string word(static_cast<size_t>(length), 'a');
  for (;;) {
    if (kept(random)) words.push_back(word);
    // Counts like an odometer with the last letter fastest: over five letters, "abe" is followed
    // by "aca". The words come out distinct and sorted, and the loop ends once the first letter
    // has run over too.
    int32_t k = length - 1;
    while (k >= 0 && word[k] == 'a' + letters - 1) word[k--] = 'a';
    if (k < 0) break;
    ++word[k];
  }
  return words;
}

TEST(SearchAgainstReference, AgreesOnDenseMadeUpLists) {
  std::map<std::string, int32_t> kinds;
  // The tuples hold letters, keep, length and seed, an order that differs from DenseList's
  // parameters.
  for (const auto& [letters, keep, length, seed] : {std::tuple{9, 0.5, 3, 1u},
                                                    {26, 0.08, 3, 2u},
                                                    {6, 0.4, 4, 3u},
                                                    {26, 0.01, 4, 4u},
                                                    {5, 0.3, 5, 5u},
                                                    {26, 0.0005, 5, 6u}}) {
    CompareOnRandomPairs(kinds, DenseList(length, letters, keep, seed), length, 300, seed + 10);
  }
  // The counts run over all six lists together, so a kind may be missing from some of them.
  ExpectEveryKind(kinds, {"ladder", "no break", "no avail"});
}

TEST(SearchAgainstReference, AgreesWithLowLimits) {
  // Many pairs end in "length exceeds max." or meet at the last level allowed.
  std::map<std::string, int32_t> kinds;
  // Limits of 5 and 7 leave the sides three and four levels.
  CompareOnRandomPairs(kinds, DenseList(3, 26, 0.03, 7), 3, 400, 17, 5);
  CompareOnRandomPairs(kinds, DenseList(4, 26, 0.005, 8), 4, 300, 18, 7);
  ExpectEveryKind(kinds, {"ladder", "     len"});
}

TEST(SearchAgainstReference, AgreesWhenARootIsNotInTheList) {
  const std::vector<std::string> words = DenseList(3, 10, 0.35, 9);
  const TinyDictionary dictionary(3, words);
  std::mt19937 random(19);
  // The same ten letters the list is built from, so a root may or may not be a listed word.
  std::uniform_int_distribution<int> letter('a', 'j');
  for (int32_t n = 0; n < 300; ++n) {
    std::string start = "aaa";
    std::string target = "aaa";
    for (char& c : start) c = static_cast<char>(letter(random));
    for (char& c : target) c = static_cast<char>(letter(random));
    // SearchOnce below gets no limit and uses the one for the word length, which this 95 has to
    // match for the texts to agree.
    ReferenceSearch reference(dictionary, 95);
    const ReferenceResult expected = reference.Run(start, target);
    const SearchOutcome fast = SearchOnce(false, dictionary, start, target);
    ASSERT_EQ(std::string(fast.text.text, 288), std::string(expected.text.text, 288))
        << start << " " << target;
    ASSERT_EQ(fast.length, expected.length);
  }
}

TEST(SearchAgainstReference, AgreesOnTheShippedLists) {
  for (int32_t length : {3, 4, 5}) {
    const std::vector<std::string> words = ShippedWords(length);
    // Stopping here also keeps an empty list from reaching CompareOnRandomPairs, where
    // words.size() - 1 would wrap around.
    ASSERT_FALSE(words.empty()) << "data/words." << length << "le is missing or empty";
    // The bound covers the whole list, so it holds for pairs the random draw does not reach.
    EXPECT_LE(VisitedBoundOf(words), LimitsForWordLength(length).visited_capacity);
    std::map<std::string, int32_t> kinds;
    CompareOnRandomPairs(kinds, words, length, 150, 20 + static_cast<uint32_t>(length));
    ExpectEveryKind(kinds, {"ladder"});
  }
}

}  // namespace
}  // namespace lockup::testing
