// Where the paths of a search live: the two tables the caller lends, each with
// a column per side. A path is its words run together, head word first and
// root word last; the word at position K from the root of a path of n words
// starts at character (n - K) * word_length.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lockup {

struct PathTables {
  char* frontier_table;
  char* next_table;
  int32_t capacity;   // rows per column
  int32_t row_width;  // characters per row
  int32_t word_length;

  // Row r (from 1) of column `side` (1 or 2) of `table`.
  char* Row(char* table, int32_t side, int32_t row) const {
    const size_t index = static_cast<size_t>(side - 1) * static_cast<size_t>(capacity) +
                         static_cast<size_t>(row - 1);
    return table + index * static_cast<size_t>(row_width);
  }
  // The word at `position` from the root of a path of `path_words` words.
  const char* WordAt(const char* path, int32_t path_words, int32_t position) const {
    return path + static_cast<size_t>(path_words - position) * static_cast<size_t>(word_length);
  }
};

}  // namespace lockup
