#include "words/word_arrays.h"

#include <algorithm>
#include <cstring>

namespace lockup {

namespace {

bool KeyLess(const char* a, const char* b, int32_t key_width) {
  return std::memcmp(a, b, static_cast<size_t>(key_width)) < 0;  // memcmp compares unsigned bytes
}

// Exchanges two whole entries through a small buffer, so that entries of any
// width (a solver path row as well as a word) sort without a buffer of their
// own size.
void SwapEntries(char* a, char* b, size_t width) {
  char buffer[64];
  while (width > 0) {
    const size_t chunk = std::min(width, sizeof buffer);
    std::memcpy(buffer, a, chunk);
    std::memcpy(a, b, chunk);
    std::memcpy(b, buffer, chunk);
    a += chunk;
    b += chunk;
    width -= chunk;
  }
}

}  // namespace

// The held entry of the classic heap sort travels down the heap by exchanges
// instead of waiting in a temporary: every entry ends where the held-entry
// form would put it, with the same comparisons.
void HeapSortEntries(char* entries, int32_t entry_width, int32_t count, int32_t key_offset,
                     int32_t key_width) {
  if (count <= 1) return;
  const size_t width = static_cast<size_t>(entry_width);
  auto entry = [&](int32_t k) { return entries + (static_cast<size_t>(k) - 1) * width; };
  auto key = [&](int32_t k) { return entry(k) + key_offset; };
  int32_t l = count / 2 + 1;
  int32_t r = count;
  for (;;) {
    if (l > 1) {
      --l;  // the held entry is entry l, already in place
    } else {
      SwapEntries(entry(1), entry(r), width);  // the largest goes to the end
      --r;
      if (r == 1) return;
    }
    int32_t i = l;  // where the held entry stands now
    int32_t j = 2 * l;
    while (j <= r) {
      if (j < r && KeyLess(key(j), key(j + 1), key_width)) ++j;
      if (KeyLess(key(i), key(j), key_width)) {
        SwapEntries(entry(i), entry(j), width);
        i = j;
        j = 2 * j;
      } else {
        j = r + 1;
      }
    }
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
