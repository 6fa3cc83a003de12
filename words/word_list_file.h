// Reading a word list file: one word a line, in ascending byte order, checked
// as it is read. The game reads "words.Nle" this way and the `ladder` tool any
// list it is given; both show the same messages for a list refused here.
//
// The file is opened once and read as a stream with bounds on everything it
// can make us do: only a regular file is read (a FIFO or a device may never
// end), at most `capacity` words, at most kLongestWordListLine bytes a line.
// The reader stops nothing itself: it says what was wrong, and the caller
// writes the message and ends the run.
#pragma once

#include <cstdint>
#include <string_view>

#include "words/word_types.h"

namespace lockup {

// The longest line a list may hold, in bytes before its line feed: the word
// and whatever follows it on the line. A longer line means the file is not a
// list, and reading it to its end could take for ever.
constexpr int32_t kLongestWordListLine = 4096;

enum class WordListProblem : int32_t {
  kNone,
  kNotFound,        // no such file (a link to a file that has gone too)
  kOpenFailed,      // any other failure to open it, a directory included
  kNotRegularFile,  // a FIFO, a device or a socket
  kReadFailed,
  kTooManyWords,  // more lines than the table holds
  kLineTooLong,
  kNotAWord,    // the first word_length characters are not letters a to z
  kOutOfOrder,  // not after the word before it (a repeated word too)
  kBadWordLength,
};

struct WordListReading {
  WordListProblem problem = WordListProblem::kNone;
  int32_t line_number = 0;     // the line at fault, from 1
  int error_number = 0;        // the system's, of a failed open or read
  const char* file_kind = "";  // of a file that is not a regular file: "a FIFO"
  int32_t word_length = 0;     // the words' length, as given or as found
};

// Called before every read of the file, so that a stop asked for meanwhile
// (Ctrl-C, a terminating signal) ends the run while a slow file is read. It
// returns when there is nothing to stop for; may be null.
using StopCheck = void (*)();

// Reads the list of `word_length`-letter words (1 to kPoolEntryWidth) into
// entries 1 to count (entries[0] is position 1), never more than `capacity`.
// With word_length 0 the length is that of the letters a to z that begin the
// first line, which must be a game word's (3 to 5). On a problem, count holds
// the words read before it.
WordListReading ReadWordListFile(std::string_view file_name, int32_t word_length,
                                 PoolEntry* entries, int32_t capacity, int32_t& count,
                                 StopCheck stop_check);

// What the game says about a refused list, one console line each: the game's
// own texts for a missing file and a failed open or read, and a line naming
// the file (and the line at fault) for the rest.
constexpr int32_t kWordListMessageLines = 5;
constexpr int32_t kWordListMessageBytes = 400;

struct WordListMessage {
  char lines[kWordListMessageLines][kWordListMessageBytes];
  int32_t lengths[kWordListMessageLines];
  int32_t line_count;
  int32_t headline;     // the line that says it all when only one is shown
  bool names_the_file;  // false for the game's own texts, which do not

  std::string_view Line(int32_t k) const { return {lines[k], static_cast<size_t>(lengths[k])}; }
};

WordListMessage DescribeWordListProblem(const WordListReading& reading, std::string_view file_name,
                                        int32_t capacity);

}  // namespace lockup
