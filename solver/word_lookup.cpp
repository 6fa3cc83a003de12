#include "solver/word_lookup.h"

#include <cstring>

#include "words/program_stops.h"

namespace lockup {

namespace {

// Half of d, rounded up (d >= 0).
int32_t HalfUp(int32_t d) {
  return (d + 1) / 2;
}

// The first difference decides, by unsigned character code (a loop: the words
// are too short for a library call to pay).
int CompareWords(const char* a, const char* b, size_t length) {
  for (size_t k = 0; k < length; ++k) {
    const auto x = static_cast<unsigned char>(a[k]);
    const auto y = static_cast<unsigned char>(b[k]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace

int32_t HalvingSearch(const char* word, int32_t word_length, WordListView list, int32_t count,
                      int32_t& position, bool empty_is_fault) {
  int32_t lo = position;
  int32_t hi = count;
  int32_t probe = lo + HalfUp(hi - lo);
  if (probe > hi) {
    NoteBailingOut();
    return 0;
  }
  if (empty_is_fault && probe == 0) StopInternalError(kStopVisitedEmpty);
  const size_t width = static_cast<size_t>(list.entry_width);
  const size_t length = static_cast<size_t>(word_length);
  for (;;) {
    if (probe == 0) return 0;  // smaller than every entry
    const char* entry = list.first_entry + (static_cast<size_t>(probe) - 1) * width;
    const int order = CompareWords(word, entry, length);
    if (order == 0) {
      position = probe;
      return 1;
    }
    if (probe >= hi) return 0;
    if (order > 0) {
      lo = probe;
      probe = probe + HalfUp(hi - probe);
    } else {
      hi = probe - 1;
      probe = lo + HalfUp(hi - lo);
    }
  }
}

int32_t FindWord(const char* word, int32_t word_length, WordListView list, int32_t count,
                 int32_t& position) {
  return HalvingSearch(word, word_length, list, count, position, false);
}

}  // namespace lockup
