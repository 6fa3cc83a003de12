// How full a side's visited list (and so one expansion's new paths) can get.
//
// A side appends a word to its visited list only when the list does not hold
// it yet, so every word enters once, with one exception: a head word's
// rearrangements that spell the same anagram are each taken, so an anagram W
// reached that way enters m(W) times, m(W) being the product of the
// factorials of its letter counts (aaaab: 4! = 24, aabb: 2! * 2! = 4).
//
// Group the words into anagram classes (same letters). The first word of a
// class a side reaches cannot be an anagram of a word already reached, so it
// is the root or a one-letter neighbour and enters once; each other word of
// the class enters at most m times. A class of c words (all of one letter
// pattern with multiplier m) thus gives at most 1 + (c - 1) * m entries, that
// is (1 + (c - 1) * m) / c per word. No choice of `word_count` words gives
// more than the best patterns filled first at that rate. A root word outside
// the list adds at most m of its own class. The bound holds for any list of
// lower-case words; the rows of one expansion are bounded by it too, since
// every new path comes with a new visited entry.
//
//   word length  5800 words
//       3           7102
//       4          21577
//       5          90869
#pragma once

#include <cstdint>

#include "words/word_types.h"

namespace lockup {

namespace bounds_detail {

constexpr int64_t Factorial(int32_t n) {
  int64_t f = 1;
  for (int32_t k = 2; k <= n; ++k) f *= k;
  return f;
}

struct LetterPattern {
  int64_t classes;     // anagram classes of this pattern over a to z
  int64_t class_size;  // words in one class
  int64_t multiplier;  // times one anagram can arise from one head word
};

struct PatternList {
  LetterPattern patterns[16] = {};
  int32_t count = 0;
};

// Patterns of `length` letters: the letter counts in non-increasing order.
constexpr void AddPatterns(PatternList& list, int32_t length, int32_t left, int32_t largest,
                           int32_t* parts, int32_t part_count) {
  if (left == 0) {
    int64_t multiplier = 1;
    for (int32_t k = 0; k < part_count; ++k) multiplier *= Factorial(parts[k]);
    // Distinct letters for the parts, equal parts interchangeable.
    int64_t classes = 1;
    for (int32_t k = 0; k < part_count; ++k) classes *= 26 - k;
    for (int32_t k = 0; k < part_count;) {
      int32_t same = 1;
      while (k + same < part_count && parts[k + same] == parts[k]) ++same;
      classes /= Factorial(same);
      k += same;
    }
    list.patterns[list.count++] =
        LetterPattern{classes, Factorial(length) / multiplier, multiplier};
    return;
  }
  for (int32_t part = left < largest ? left : largest; part >= 1; --part) {
    parts[part_count] = part;
    AddPatterns(list, length, left - part, part, parts, part_count + 1);
  }
}

}  // namespace bounds_detail

constexpr int64_t WorstVisitedEntriesOf(int32_t word_length, int32_t word_count) {
  using bounds_detail::LetterPattern;
  bounds_detail::PatternList list;
  int32_t parts[8] = {};
  bounds_detail::AddPatterns(list, word_length, word_length, word_length, parts, 0);
  // Best rate first: (1 + (c - 1) m) / c, compared without division.
  for (int32_t i = 1; i < list.count; ++i) {
    for (int32_t j = i; j > 0; --j) {
      const LetterPattern& a = list.patterns[j - 1];
      const LetterPattern& b = list.patterns[j];
      const int64_t rate_a = 1 + (a.class_size - 1) * a.multiplier;
      const int64_t rate_b = 1 + (b.class_size - 1) * b.multiplier;
      if (rate_a * b.class_size >= rate_b * a.class_size) break;
      const LetterPattern held = list.patterns[j - 1];
      list.patterns[j - 1] = list.patterns[j];
      list.patterns[j] = held;
    }
  }
  int64_t entries = 0;
  int64_t words_left = word_count;
  int64_t root_margin = 0;
  for (int32_t i = 0; i < list.count; ++i) {
    const LetterPattern& p = list.patterns[i];
    const int64_t class_entries = 1 + (p.class_size - 1) * p.multiplier;
    if (p.class_size > 1 && p.multiplier > root_margin) root_margin = p.multiplier;
    if (words_left <= 0) continue;
    const int64_t words = p.classes * p.class_size;
    if (words <= words_left) {
      entries += p.classes * class_entries;
      words_left -= words;
    } else {
      entries += (words_left * class_entries + p.class_size - 1) / p.class_size;
      words_left = 0;
    }
  }
  return entries + root_margin;
}

constexpr int32_t kWorstVisited3 =
    static_cast<int32_t>(WorstVisitedEntriesOf(3, kWordListCapacity));
constexpr int32_t kWorstVisited4 =
    static_cast<int32_t>(WorstVisitedEntriesOf(4, kWordListCapacity));
constexpr int32_t kWorstVisited5 =
    static_cast<int32_t>(WorstVisitedEntriesOf(5, kWordListCapacity));

static_assert(kWorstVisited3 == 7102 && kWorstVisited4 == 21577 && kWorstVisited5 == 90869);

}  // namespace lockup
