// Keeping fixed-width word arrays sorted: one heap sort (whole entries move,
// only keys compare), and removal and insertion of one entry at a position.
// Positions count from 1; entry k starts at list + (k - 1) * entry_width.
#pragma once

#include <cstdint>

#include "words/word_types.h"

namespace lockup {

// Sorts entries 1 to count ascending by the key_width characters at
// key_offset of each entry (unsigned byte order). Not stable.
void HeapSortEntries(char* entries, int32_t entry_width, int32_t count, int32_t key_offset,
                     int32_t key_width);

// A list of 6-character words, by their first word_length characters.
void SortWords(int32_t count, WordField* list, int32_t word_length);

// Entries after `position` move down one place; count - 1.
void RemoveWord(char* list, int32_t entry_width, int32_t& count, int32_t position);
// Entries from `position` on move up one place and the word (its first
// entry_width characters) goes in at `position`; count + 1. The caller
// guarantees room for one more entry.
void InsertWord(char* list, int32_t entry_width, int32_t& count, int32_t position,
                const WordField& word);

inline void RemoveWord(PoolEntry* list, int32_t& count, int32_t position) {
  RemoveWord(list[0].letters, kPoolEntryWidth, count, position);
}
inline void InsertWord(PoolEntry* list, int32_t& count, int32_t position, const WordField& word) {
  InsertWord(list[0].letters, kPoolEntryWidth, count, position, word);
}
inline void RemoveWord(WordField* list, int32_t& count, int32_t position) {
  RemoveWord(list[0].letters, kWordFieldWidth, count, position);
}
inline void InsertWord(WordField* list, int32_t& count, int32_t position, const WordField& word) {
  InsertWord(list[0].letters, kWordFieldWidth, count, position, word);
}

}  // namespace lockup
