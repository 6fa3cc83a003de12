/*
 * Pins down the words that two generators make from one word and the order they make them in. The
 * helpers give a generator fixed buffers, then turn as many fields as the returned count says into
 * strings cut to the word's length, so a test can compare whole lists. Three-letter words are
 * checked against written-out lists, longer ones mostly by count, order and repeats.
 */
#include "solver/word_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/solver/search_fixtures.h"

namespace lockup::testing {
namespace {

std::vector<std::string> Variants(std::string_view word) {
  WordField variants[kVariantCapacity];
  const int32_t count = OneLetterVariants(Field(word), static_cast<int32_t>(word.size()), variants);
  std::vector<std::string> list;
  for (int32_t k = 0; k < count; ++k) list.emplace_back(variants[k].letters, word.size());
  return list;
}

std::vector<std::string> Arrangements(std::string_view word) {
  WordField key_list[kArrangementCapacity];
  WordField scratch[kArrangementCapacity];
  const int32_t count =
      Rearrangements(Field(word), static_cast<int32_t>(word.size()), key_list, scratch);
  std::vector<std::string> list;
  for (int32_t k = 0; k < count; ++k) list.emplace_back(key_list[k].letters, word.size());
  return list;
}

TEST(OneLetterVariants, OfCatComeInTheGivenOrder) {
  // Ascending order puts changes to a smaller letter first, from the left: 2 for c, none for a, 19
  // for t. Changes to a larger letter follow from the right: 6 for t, 25 for a, 23 for c, 75 in
  // all.
  std::vector<std::string> expected = {"aat", "bat"};
  for (char c = 'a'; c <= 's'; ++c) expected.push_back(std::string("ca") + c);
  for (char c = 'u'; c <= 'z'; ++c) expected.push_back(std::string("ca") + c);
  for (char c = 'b'; c <= 'z'; ++c) expected.push_back(std::string("c") + c + "t");
  for (char c = 'd'; c <= 'z'; ++c) expected.push_back(std::string(1, c) + "at");
  EXPECT_EQ(Variants("cat"), expected);
  EXPECT_EQ(expected.size(), 75u);
}

TEST(OneLetterVariants, AreAllOneLetterChangesInStrictlyAscendingOrder) {
  // An a has no smaller letter and a z no larger one, so the first four words leave some groups of
  // changes empty.
  for (std::string_view word : {"azaz", "zebra", "aaa", "zzzzz", "mixed"}) {
    const std::vector<std::string> list = Variants(word);
    ASSERT_EQ(list.size(), 25 * word.size()) << word;
    for (size_t k = 0; k < list.size(); ++k) {
      int32_t differences = 0;
      for (size_t i = 0; i < word.size(); ++i) differences += list[k][i] != word[i];
      EXPECT_EQ(differences, 1) << list[k];
      if (k > 0) {
        EXPECT_LT(list[k - 1], list[k]) << word;
      }
    }
  }
}

TEST(Rearrangements, OfCatComeInTheGivenOrder) {
  EXPECT_EQ(Arrangements("cat"),
            (std::vector<std::string>{"tac", "tca", "atc", "cta", "act", "cat"}));
}

TEST(Rearrangements, OfAFourLetterWordBeginAsGivenAndEndWithTheWord) {
  // w1 w2 w3 w4 = a b c d.
  const std::vector<std::string> list = Arrangements("abcd");
  ASSERT_EQ(list.size(), 24u);
  const std::vector<std::string> first_twelve = {"dcba", "dbca", "dbac", "dcab", "dacb", "dabc",
                                                 "cdba", "bdca", "bdac", "cdab", "adcb", "adbc"};
  EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 12), first_twelve);
  EXPECT_EQ(list.back(), "abcd");
}

TEST(Rearrangements, AreEveryOrderOnceForFiveLetters) {
  std::vector<std::string> list = Arrangements("abcde");
  ASSERT_EQ(list.size(), 120u);
  EXPECT_EQ(list.back(), "abcde");
  // Sorting brings equal words together, which unique needs. It also moves abcde to the front, so
  // the check of the last entry has to come first.
  std::sort(list.begin(), list.end());
  EXPECT_EQ(std::unique(list.begin(), list.end()), list.end());
}

TEST(Rearrangements, RepeatLettersGiveRepeatedEntries) {
  const std::vector<std::string> list = Arrangements("deed");
  // Swapping the two d's or the two e's gives the same spelling, so each one comes 2 x 2 = 4 times
  // among the 24 entries.
  EXPECT_EQ(std::count(list.begin(), list.end(), "deed"), 4);
  EXPECT_EQ(std::count(list.begin(), list.end(), "eedd"), 4);
  EXPECT_EQ(list.back(), "deed");
}

}  // namespace
}  // namespace lockup::testing
