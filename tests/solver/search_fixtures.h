// Tiny dictionaries and one-call searches for the solver tests.
#pragma once

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "solver/ladder_search.h"
#include "solver/search_workspace.h"
#include "words/word_types.h"

namespace lockup::testing {

// A dictionary of 5-character entries, sorted whatever order the words come in.
struct TinyDictionary {
  int32_t word_length = 0;
  std::vector<PoolEntry> entries;

  TinyDictionary(int32_t length, std::vector<std::string> words) : word_length(length) {
    std::sort(words.begin(), words.end());
    for (const std::string& word : words) {
      PoolEntry entry;
      std::memset(entry.letters, ' ', sizeof entry.letters);
      std::memcpy(entry.letters, word.data(), std::min(word.size(), sizeof entry.letters));
      entries.push_back(entry);
    }
  }
  WordListView View() const { return ViewOf(entries.data()); }
  int32_t Count() const { return static_cast<int32_t>(entries.size()); }
};

// abcde, all 125 of its one-letter changes and its first `anagrams`
// arrangements: 125 + anagrams neighbours of abcde, unsorted.
inline std::vector<std::string> CrowdedAbcde(int32_t anagrams) {
  std::vector<std::string> words = {"abcde"};
  for (size_t k = 0; k < 5; ++k) {
    for (char c = 'a'; c <= 'z'; ++c) {
      std::string word = "abcde";
      if (word[k] == c) continue;
      word[k] = c;
      words.push_back(word);
    }
  }
  std::string arrangement = "abcde";
  for (int32_t k = 0; k < anagrams; ++k) {
    std::next_permutation(arrangement.begin(), arrangement.end());
    words.push_back(arrangement);
  }
  return words;
}

// The words of data/words.<length>le, none when the file is missing.
inline std::vector<std::string> ShippedWords(int32_t word_length) {
  const std::filesystem::path file = std::filesystem::path(LOCKUP_SOURCE_DIR) / "data" /
                                     ("words." + std::to_string(word_length) + "le");
  std::ifstream in(file);
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) words.push_back(line.substr(0, static_cast<size_t>(word_length)));
  }
  return words;
}

inline WordField Field(std::string_view letters) {
  WordField word = BlankWord();
  std::memcpy(word.letters, letters.data(), std::min(letters.size(), sizeof word.letters));
  return word;
}

struct SearchOutcome {
  std::string line;  // words separated by blanks, or the "No solution--" text trimmed
  int32_t length;    // result_length after the call
  LadderText text;
};

// The workspace of the searches below; LastSearchPeaks reads it.
inline SearchWorkspace& FixtureWorkspace() {
  static SearchWorkspace workspace;
  return workspace;
}

// One search with the game's limits for the word length (or a shorter
// longest ladder), either way: `literal` looks everything up by halving, as
// specified.
inline SearchOutcome SearchOnce(bool literal, const TinyDictionary& dictionary,
                                std::string_view start, std::string_view target,
                                int32_t longest_ladder_words = 0, int32_t length_before = -7) {
  const WordField pair[2] = {Field(start), Field(target)};
  SearchOutcome outcome{"", length_before, {}};
  std::memset(outcome.text.text, '#', sizeof outcome.text.text);
  SearchWorkspace& workspace = FixtureWorkspace();
  workspace.word_length = dictionary.word_length;
  workspace.literal_search = literal;
  workspace.longest_ladder_words = longest_ladder_words;
  const LadderAnswer answer = LadderSearch(pair, dictionary.View(), dictionary.Count(), workspace);
  workspace.literal_search = false;
  workspace.longest_ladder_words = 0;
  WriteLadderText(answer, dictionary.word_length, outcome.length, outcome.text);
  outcome.line = LadderLine(answer, dictionary.word_length);
  return outcome;
}

// The search both ways, which must agree to the last character.
inline SearchOutcome Search(const TinyDictionary& dictionary, std::string_view start,
                            std::string_view target, int32_t longest_ladder_words = 0,
                            int32_t length_before = -7) {
  const SearchOutcome literal =
      SearchOnce(true, dictionary, start, target, longest_ladder_words, length_before);
  const SearchOutcome fast =
      SearchOnce(false, dictionary, start, target, longest_ladder_words, length_before);
  EXPECT_EQ(std::string(fast.text.text, sizeof fast.text.text),
            std::string(literal.text.text, sizeof literal.text.text));
  EXPECT_EQ(fast.length, literal.length);
  return fast;
}

}  // namespace lockup::testing
