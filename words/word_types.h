// The fixed-width word fields every part of the game passes around.
//
// A word is held blank-padded in a 6-character field (5 characters in the
// dictionary's own entries); only the first `word_length` characters count,
// and two words are compared byte by byte over exactly those characters, by
// unsigned character code, with no case folding. Lists of words are plain
// arrays of such entries with a 32-bit count beside them, positions from 1.
#pragma once

#include <cstdint>
#include <cstring>

namespace lockup {

constexpr int32_t kWordFieldWidth = 6;  // a word outside the dictionary
constexpr int32_t kPoolEntryWidth = 5;  // an entry of the dictionary (word pool)
constexpr int32_t kLadderTextWidth = 288;

// The game's words have 3, 4 or 5 letters, and its dictionary (the word pool)
// holds at most this many of them.
constexpr int32_t kShortestGameWord = 3;
constexpr int32_t kLongestGameWord = 5;
constexpr int32_t kWordListCapacity = 5800;

struct WordField {
  char letters[kWordFieldWidth];
};

struct PoolEntry {
  char letters[kPoolEntryWidth];
};

// A ladder as the solver returns it: the words run together from character 1,
// or a text beginning "No solution" when there is none.
struct LadderText {
  char text[kLadderTextWidth];
};

// A read-only look at a sorted list of fixed-width entries: `entry_width` is
// 5 for the dictionary and 6 for every other list. Entry k (from 1) starts at
// first_entry + (k - 1) * entry_width.
struct WordListView {
  const char* first_entry;
  int32_t entry_width;
};

inline WordListView ViewOf(const PoolEntry* entries) {
  return {entries[0].letters, kPoolEntryWidth};
}
inline WordListView ViewOf(const WordField* entries) {
  return {entries[0].letters, kWordFieldWidth};
}

// A field of six blanks.
inline WordField BlankWord() {
  return WordField{{' ', ' ', ' ', ' ', ' ', ' '}};
}

// The first word_length characters of `letters` (at most a field's width) as
// a blank-padded field.
inline WordField WordOf(const char* letters, int32_t word_length) {
  WordField word = BlankWord();
  const int32_t length = word_length < kWordFieldWidth ? word_length : kWordFieldWidth;
  if (length > 0) std::memcpy(word.letters, letters, static_cast<size_t>(length));
  return word;
}

// Whether two words agree over their first word_length characters.
inline bool SameWord(const char* a, const char* b, int32_t word_length) {
  return std::memcmp(a, b, static_cast<size_t>(word_length)) == 0;
}
inline bool SameWord(const WordField& a, const WordField& b, int32_t word_length) {
  return SameWord(a.letters, b.letters, word_length);
}

}  // namespace lockup
