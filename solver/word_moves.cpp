/*
 * Builds the words one move from a given word, by changing one letter or by reordering all of
 * them, without asking whether a result is in any dictionary. Both generators write into the
 * caller's arrays and return how many entries they filled. Their loop order fixes the order of the
 * results, so it is part of what they promise.
 */
#include "solver/word_moves.h"

namespace lockup {

namespace {

int32_t LetterValue(char letter) {
  return static_cast<unsigned char>(letter) - 96;  // a = 1 ... z = 26
}

char LetterOfValue(int32_t value) {
  return static_cast<char>(value + 96);
}

// `word` with `letter` put in front of its 0-based place `place`, for the
// first `length` letters.
WordField InsertLetter(const WordField& word, int32_t length, int32_t place, char letter) {
  WordField result = BlankWord();
  int32_t from = 0;
  for (int32_t k = 0; k <= length; ++k) {
    result.letters[k] = k == place ? letter : word.letters[from++];
  }
  return result;
}

}  // namespace

int32_t OneLetterVariants(const WordField& word, int32_t word_length,
                          WordField variants[kVariantCapacity]) {
  int32_t count = 0;
  for (int32_t k = 0; k < word_length; ++k) {
    // A smaller letter further left makes a smaller word, so places run forwards here and
    // backwards below. For cat: aat, bat, caa to cas, then cau to caz, cbt to czt, dat to zat, 75
    // in all.
    for (int32_t v = 1; v < LetterValue(word.letters[k]) && count < kVariantCapacity; ++v) {
      variants[count] = word;
      variants[count++].letters[k] = LetterOfValue(v);
    }
  }
  for (int32_t k = word_length - 1; k >= 0; --k) {
    for (int32_t v = LetterValue(word.letters[k]) + 1; v <= 26 && count < kVariantCapacity; ++v) {
      variants[count] = word;
      variants[count++].letters[k] = LetterOfValue(v);
    }
  }
  return count;
}

int32_t Rearrangements(const WordField& word, int32_t word_length,
                       WordField key_list[kArrangementCapacity],
                       WordField scratch[kArrangementCapacity]) {
  if (word_length < 2 || word_length > kLongestSolverWord) return 0;
  // Each round from the third letter on swaps the lists, word_length - 2 times in all; five
  // letters swap three times and so start in scratch. The two arrays must not overlap.
  WordField* built = word_length % 2 == 0 ? key_list : scratch;  // the final list lands in key_list
  WordField* other = built == key_list ? scratch : key_list;
  built[0] = BlankWord();
  built[0].letters[0] = word.letters[1];
  built[0].letters[1] = word.letters[0];
  built[1] = BlankWord();
  built[1].letters[0] = word.letters[0];
  built[1].letters[1] = word.letters[1];
  int32_t count = 2;
  for (int32_t m = 3; m <= word_length; ++m) {
    const char letter = word.letters[m - 1];
    int32_t made = 0;
    if (m < word_length) {
      for (int32_t e = 0; e < count; ++e) {
        for (int32_t place = 0; place < m; ++place) {
          other[made++] = InsertLetter(built[e], m - 1, place, letter);
        }
      }
    } else {
      // The last round puts the place loop outside: cat gives tac, tca, atc, cta, act, cat. With
      // the loops as above it would give tac, atc, act, tca, cta, cat.
      for (int32_t place = 0; place < m; ++place) {
        for (int32_t e = 0; e < count; ++e) {
          other[made++] = InsertLetter(built[e], m - 1, place, letter);
        }
      }
    }
    WordField* swap = built;
    built = other;
    other = swap;
    count = made;
  }
  return count;
}

}  // namespace lockup
