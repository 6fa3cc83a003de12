/*
 * Checks the heap sort and the in-place removal and insertion on arrays of fixed-width character
 * entries padded with blanks. Fields turns literals into entries and Texts turns entries back into
 * full-width strings, so comparisons see tails and padding as well as keys. Where equal keys may
 * end up in either order, the tests check the key order first and then compare the entries as a
 * set. The insertion tests keep room behind the list, because InsertWord moves entries up within
 * the caller's array and changes the caller's count.
 */
#include "words/word_arrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using testing::Word;

std::vector<WordField> Fields(const std::vector<std::string>& words) {
  std::vector<WordField> fields;
  for (const std::string& w : words) fields.push_back(Word(w));
  return fields;
}

std::vector<std::string> Texts(const std::vector<WordField>& fields) {
  std::vector<std::string> texts;
  // The length is passed because a word such as aardvk fills the field and leaves no place for an
  // ending zero byte.
  for (const WordField& f : fields) texts.emplace_back(f.letters, sizeof f.letters);
  return texts;
}

// Gives an expected text the blanks that Texts returns with an entry; without them "cat" would
// differ from the stored field.
std::string Padded(std::string text) {
  text.resize(kWordFieldWidth, ' ');
  return text;
}

TEST(SortWords, SortsByTheFirstWordLengthCharactersMovingWholeEntries) {
  struct Case {
    const char* name;
    int32_t word_length;
    std::vector<std::string> words;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {"two out of order", 3, {"dog", "cat"}, {"cat", "dog"}},
      {"already sorted",
       4,
       {"abed", "bake", "cake", "fake", "lake"},
       {"abed", "bake", "cake", "fake", "lake"}},
      {"reversed",
       4,
       {"lake", "fake", "cake", "bake", "abed"},
       {"abed", "bake", "cake", "fake", "lake"}},
      {"shuffled, odd count",
       5,
       {"stone", "apple", "zebra", "mango", "baker", "crane", "fable"},
       {"apple", "baker", "crane", "fable", "mango", "stone", "zebra"}},
      {"a repeated word stays twice, side by side",
       3,
       {"hat", "cat", "hat", "bat", "cat"},
       {"bat", "cat", "cat", "hat", "hat"}},
      // Characters after the key travel with their entry but do not order it.
      {"tails do not count", 3, {"dogabc", "catxyz", "bee123"}, {"bee123", "catxyz", "dogabc"}},
      // Equal keys: the heap sort's own moves order them, not what follows the key
      // (compared over four characters, these two would stay as they are).
      {"equal keys ignore their tails", 3, {"cata", "catb"}, {"catb", "cata"}},
      // Blank padding sorts before every letter.
      {"shorter word first", 4, {"cats", "cat", "ca"}, {"ca", "cat", "cats"}},
      // Bytes compare unsigned: a byte above 127 sorts after z.
      {"unsigned bytes", 3, {"\xe9te", "zoo", "ant"}, {"ant", "zoo", "\xe9te"}},
  };
  for (const Case& c : cases) {
    std::vector<WordField> list = Fields(c.words);
    // The key width comes from the row, but the comparison below covers whole entries, so a tail
    // left behind by a move fails the row just as a wrong order does.
    SortWords(static_cast<int32_t>(list.size()), list.data(), c.word_length);
    std::vector<std::string> expected;
    for (const std::string& w : c.sorted) expected.push_back(Padded(w));
    EXPECT_EQ(Texts(list), expected) << c.name;
  }
}

TEST(SortWords, LeavesShortListsAndEntriesPastTheCountAlone) {
  std::vector<WordField> list = Fields({"zoo", "ant", "bee"});
  SortWords(0, list.data(), 3);
  EXPECT_EQ(Texts(list), Texts(Fields({"zoo", "ant", "bee"})));
  SortWords(1, list.data(), 3);
  EXPECT_EQ(Texts(list), Texts(Fields({"zoo", "ant", "bee"})));
  // With a count of 2, zoo and ant change places while bee stays third, although it would sort
  // before zoo.
  SortWords(2, list.data(), 3);
  EXPECT_EQ(Texts(list), Texts(Fields({"ant", "zoo", "bee"})));
}

TEST(SortWords, EqualKeysKeepEveryEntry) {
  // With word length 3 these all count as "cat"; none may be lost or doubled.
  std::vector<WordField> list = Fields({"cat999", "cat111", "ant", "cat555", "cat333"});
  SortWords(static_cast<int32_t>(list.size()), list.data(), 3);
  std::vector<std::string> texts = Texts(list);
  EXPECT_EQ(texts[0], Padded("ant"));
  // The order among equal keys is left open here, so places 1 to 4 are checked on the key alone.
  for (size_t k = 1; k < texts.size(); ++k) EXPECT_EQ(texts[k].substr(0, 3), "cat");
  // Sorting whole strings removes the open order of the tails; a lost or doubled entry then shows
  // as a difference.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, Texts(Fields({"ant", "cat111", "cat333", "cat555", "cat999"})));
}

TEST(SortWords, RandomListsComeOutInOrderWithTheSameEntries) {
  std::mt19937 random(7);
  // Five letters in three key places make 125 different keys, so the lists of 150 and 1000 entries
  // are bound to hold equal ones.
  std::uniform_int_distribution<int> letter('a', 'e');  // few letters: many repeats
  // In a binary heap of 2 or 16 entries the last parent has one child, with 3 or 17 it has two;
  // both shapes are sorted.
  for (int32_t count : {2, 3, 16, 17, 150, 1000}) {
    std::vector<WordField> list(static_cast<size_t>(count), BlankWord());
    for (WordField& w : list) {
      for (char& c : w.letters) c = static_cast<char>(letter(random));
    }
    std::vector<std::string> before = Texts(list);
    SortWords(count, list.data(), 3);
    std::vector<std::string> after = Texts(list);
    for (size_t k = 1; k < after.size(); ++k) {
      ASSERT_LE(after[k - 1].substr(0, 3), after[k].substr(0, 3)) << count << " entries";
    }
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << count << " entries";
  }
}

TEST(HeapSortEntries, SortsWideRowsByAKeyInsideTheRow) {
  // Rows wider than any word, keyed on characters in the middle, as the
  // solver's path tables are.
  constexpr int32_t kWidth = 3000;
  constexpr int32_t kOffset = 1500;
  const std::vector<std::string> keys = {"pqr", "abc", "xyz", "abc", "mno", "def"};
  // One flat buffer of 6 * 3000 characters; row r starts at r * 3000, and the sort is told that
  // width.
  std::vector<char> rows(keys.size() * kWidth);
  for (size_t r = 0; r < keys.size(); ++r) {
    char* row = rows.data() + r * kWidth;
    std::fill(row, row + kWidth, static_cast<char>('A' + r));  // marks the row
    std::copy(keys[r].begin(), keys[r].end(), row + kOffset);
  }
  HeapSortEntries(rows.data(), kWidth, static_cast<int32_t>(keys.size()), kOffset, 3);
  std::vector<std::string> sorted_keys;
  for (size_t r = 0; r < keys.size(); ++r) {
    const char* row = rows.data() + r * kWidth;
    sorted_keys.emplace_back(row + kOffset, 3);
    // The whole row moved: its marks before and after the key are its own.
    const char mark = row[0];
    // The mark leads back to the row's first place: 'C' was row 2, whose key is "xyz". The two
    // rows keyed "abc" carry B and D, and either may come first.
    const std::string original_key = keys[static_cast<size_t>(mark - 'A')];
    EXPECT_EQ(std::string(row + kOffset, 3), original_key);
    // 2997 marks remain, the 3000 characters less the three of the key; keys are lowercase and
    // marks are capitals, so a key letter is not counted as a mark.
    EXPECT_EQ(std::count(row, row + kWidth, mark), kWidth - 3);
  }
  EXPECT_EQ(sorted_keys, (std::vector<std::string>{"abc", "abc", "def", "mno", "pqr", "xyz"}));
}

TEST(RemoveAndInsertWord, RemovingThenInsertingAtTheSamePlaceRestoresTheList) {
  const std::vector<std::string> words = {"ant", "bee", "cat", "dog", "elk"};
  // Positions count from 1, so position 3 is list[2]; the loop covers the front, the middle and
  // the end.
  for (int32_t position = 1; position <= 5; ++position) {
    // Five dictionary entries with something after the word, and one spare.
    PoolEntry list[6] = {{{'a', 'n', 't', '1', '2'}}, {{'b', 'e', 'e', ' ', ' '}},
                         {{'c', 'a', 't', ' ', ' '}}, {{'d', 'o', 'g', 'x', ' '}},
                         {{'e', 'l', 'k', ' ', ' '}}, {{'#', '#', '#', '#', '#'}}};
    // Takes the bytes of the whole array, the spare entry included, so the last comparison also
    // shows a stray write into the '#' marks.
    const std::string before(list[0].letters, sizeof list);
    int32_t count = 5;

    WordField removed = BlankWord();
    // Copies the entry's five characters and not just its word: ant carries a 1 and a 2 behind it,
    // and these must come back too.
    std::copy(list[position - 1].letters, list[position - 1].letters + kPoolEntryWidth,
              removed.letters);
    RemoveWord(list, count, position);
    EXPECT_EQ(count, 4);
    for (int32_t k = 1; k <= 4; ++k) {
      // Entries behind the gap have moved down by one: with position 3, entries 1 and 2 are
      // words[0] and words[1], entries 3 and 4 are words[3] and words[4].
      const size_t source = static_cast<size_t>(k < position ? k - 1 : k);
      EXPECT_EQ(std::string(list[k - 1].letters, 3), words[source]) << "position " << position;
    }
    InsertWord(list, count, position, removed);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(std::string(list[0].letters, sizeof list), before) << "position " << position;
  }
}

TEST(RemoveAndInsertWord, WorkOnSixCharacterListsAtBothEnds) {
  // The fourth entry is room for growth: the count goes from 3 to 2 and then, by two insertions,
  // to 4.
  WordField list[4] = {Word("ant"), Word("bee"), Word("cat"), BlankWord()};
  int32_t count = 3;
  RemoveWord(list, count, 3);  // the last: only the count drops
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Texts({list[0], list[1]}), Texts(Fields({"ant", "bee"})));
  InsertWord(list, count, 3, Word("cow"));  // count + 1: appends
  InsertWord(list, count, 1, Word("aardvk"));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(Texts({list[0], list[1], list[2], list[3]}),
            Texts(Fields({"aardvk", "ant", "bee", "cow"})));
}

TEST(RemoveAndInsertWord, ADictionaryEntryTakesTheFirstFiveCharacters) {
  // Zeroed so that a sixth character spilling over would show: list[1] would then begin with 'f'.
  PoolEntry list[2] = {};
  int32_t count = 0;
  InsertWord(list, count, 1, Word("abcdef"));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(std::string(list[0].letters, kPoolEntryWidth), "abcde");
  EXPECT_EQ(list[1].letters[0], '\0');  // nothing written past the entry
}

}  // namespace
}  // namespace lockup
