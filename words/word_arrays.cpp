#include "words/word_arrays.h"

#include <algorithm>
#include <cstring>

namespace lockup {

namespace {

// The widest entry sorted in place is a solver path row.
constexpr int32_t kLongestEntry = 1024;

bool KeyLess(const char* a, const char* b, int32_t key_width) {
  return std::memcmp(a, b, static_cast<size_t>(key_width)) < 0;  // memcmp compares unsigned bytes
}

}  // namespace

void HeapSortEntries(char* entries, int32_t entry_width, int32_t count, int32_t key_offset,
                     int32_t key_width) {
  if (count <= 1 || entry_width > kLongestEntry) return;
  const size_t width = static_cast<size_t>(entry_width);
  auto entry = [&](int32_t k) { return entries + (static_cast<size_t>(k) - 1) * width; };
  char held[kLongestEntry];
  int32_t l = count / 2 + 1;
  int32_t r = count;
  for (;;) {
    if (l > 1) {
      --l;
      std::memcpy(held, entry(l), width);
    } else {
      std::memcpy(held, entry(r), width);
      std::memcpy(entry(r), entry(1), width);
      --r;
      if (r == 1) {
        std::memcpy(entry(1), held, width);
        return;
      }
    }
    int32_t i = l;
    int32_t j = 2 * l;
    while (j <= r) {
      if (j < r && KeyLess(entry(j) + key_offset, entry(j + 1) + key_offset, key_width)) ++j;
      if (KeyLess(held + key_offset, entry(j) + key_offset, key_width)) {
        std::memcpy(entry(i), entry(j), width);
        i = j;
        j = 2 * j;
      } else {
        j = r + 1;
      }
    }
    std::memcpy(entry(i), held, width);
  }
}

void SortWords(int32_t count, WordField* list, int32_t word_length) {
  HeapSortEntries(list[0].letters, kWordFieldWidth, count, 0, word_length);
}

void RemoveWord(char* list, int32_t entry_width, int32_t& count, int32_t position) {
  const size_t width = static_cast<size_t>(entry_width);
  char* at = list + (static_cast<size_t>(position) - 1) * width;
  std::memmove(at, at + width, static_cast<size_t>(count - position) * width);
  --count;
}

void InsertWord(char* list, int32_t entry_width, int32_t& count, int32_t position,
                const WordField& word) {
  const size_t width = static_cast<size_t>(entry_width);
  char* at = list + (static_cast<size_t>(position) - 1) * width;
  std::memmove(at + width, at, static_cast<size_t>(count - position + 1) * width);
  const size_t copied = std::min(width, sizeof word.letters);
  std::memcpy(at, word.letters, copied);
  std::memset(at + copied, ' ', width - copied);
  ++count;
}

}  // namespace lockup
