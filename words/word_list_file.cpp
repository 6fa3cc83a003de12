#include "words/word_list_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "words/printable_text.h"

namespace lockup {

namespace {

// The kind of a file that is not a regular file, for its message.
const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "";
}

// Ours: the kind of file is checked, and a line's length bounded, so that a
// name leading to something that never ends is refused.
//
// Why a file cannot be read as a list before a byte of it is read, or kNone.
// A directory opens on this system but is an open error to the game.
WordListReading FileKindProblem(const struct stat& status) {
  WordListReading reading;
  if (S_ISDIR(status.st_mode)) {
    reading.problem = WordListProblem::kOpenFailed;
    reading.error_number = EISDIR;
  } else if (!S_ISREG(status.st_mode)) {
    reading.problem = WordListProblem::kNotRegularFile;
    reading.file_kind = KindOf(status.st_mode);
  }
  return reading;
}

WordListReading OpenFailure(int error_number) {
  WordListReading reading;
  reading.problem =
      error_number == ENOENT ? WordListProblem::kNotFound : WordListProblem::kOpenFailed;
  reading.error_number = error_number;
  return reading;
}

bool IsLetters(const char* text, int32_t length) {
  for (int32_t k = 0; k < length; ++k) {
    if (text[k] < 'a' || text[k] > 'z') return false;
  }
  return true;
}

// The lines of the file, taken byte by byte as they arrive. A line ends at a
// line feed or at the end of the file; the carriage return of a CR LF line
// end is one of the characters after the word, or, on a line too short, a
// character that is not a letter.
//
// Lookups halve the list and the solver handles the letters a to z only, so a
// file that is not such a list is refused rather than trusted: the first
// word_length characters of each line must be letters a to z (characters
// after them do not count), each word must come after the one before, and
// the lines must fit the table. A word is judged as soon as its letters are
// in, so a file of something else is refused at its first line.
struct ListLines {
  int32_t word_length;
  PoolEntry* entries;
  int32_t capacity;
  int32_t& count;
  int32_t line_number = 0;
  bool in_line = false;    // a byte of the current line has been taken
  int32_t line_bytes = 0;  // of the current line, before its line feed
  char word[kPoolEntryWidth] = {};

  WordListProblem TakeWord() {
    if (!IsLetters(word, word_length)) return WordListProblem::kNotAWord;
    const auto key_bytes = static_cast<size_t>(word_length);
    if (count > 0 && std::memcmp(entries[count - 1].letters, word, key_bytes) >= 0) {
      return WordListProblem::kOutOfOrder;  // a repeated word is refused as well
    }
    PoolEntry& entry = entries[count++];
    for (int32_t k = 0; k < kPoolEntryWidth; ++k) {
      entry.letters[k] = k < word_length ? word[k] : ' ';
    }
    return WordListProblem::kNone;
  }

  // The first line's letters while the length is still to be found.
  WordListProblem FindLength(char c) {
    const bool letter = c >= 'a' && c <= 'z';
    if (letter && line_bytes < kLongestGameWord) {
      word[line_bytes++] = c;
      return WordListProblem::kNone;
    }
    if (letter || line_bytes < kShortestGameWord) return WordListProblem::kNotAWord;
    word_length = line_bytes;
    return TakeWord();
  }

  WordListProblem Take(char c) {
    if (!in_line) {
      in_line = true;
      ++line_number;
      if (count >= capacity) return WordListProblem::kTooManyWords;
    }
    if (word_length == 0) {
      const WordListProblem problem = FindLength(c);
      if (problem != WordListProblem::kNone || word_length == 0) return problem;
    }
    if (c == '\n') {
      const bool short_line = line_bytes < word_length;
      in_line = false;
      line_bytes = 0;
      return short_line ? WordListProblem::kNotAWord : WordListProblem::kNone;
    }
    if (line_bytes == kLongestWordListLine) return WordListProblem::kLineTooLong;
    if (line_bytes < word_length) {
      word[line_bytes++] = c;
      return line_bytes == word_length ? TakeWord() : WordListProblem::kNone;
    }
    ++line_bytes;
    return WordListProblem::kNone;
  }

  // A last line without a line end.
  WordListProblem End() {
    if (in_line && word_length == 0) return FindLength('\n');
    return in_line && line_bytes < word_length ? WordListProblem::kNotAWord
                                               : WordListProblem::kNone;
  }
};

WordListReading ReadLines(int file, ListLines& lines, StopCheck stop_check) {
  WordListReading reading;
  char buffer[65536];
  for (;;) {
    if (stop_check != nullptr) stop_check();
    const ssize_t got = read(file, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      reading.problem = WordListProblem::kReadFailed;
      reading.error_number = errno;
      return reading;
    }
    if (got == 0) break;
    for (ssize_t k = 0; k < got; ++k) {
      reading.problem = lines.Take(buffer[k]);
      if (reading.problem != WordListProblem::kNone) {
        reading.line_number = lines.line_number;
        reading.word_length = lines.word_length;
        return reading;
      }
    }
  }
  reading.problem = lines.End();
  reading.line_number = lines.line_number;
  reading.word_length = lines.word_length;
  return reading;
}

}  // namespace

WordListReading ReadWordListFile(std::string_view file_name, int32_t word_length,
                                 PoolEntry* entries, int32_t capacity, int32_t& count,
                                 StopCheck stop_check) {
  count = 0;
  WordListReading reading;
  reading.word_length = word_length;
  if (word_length < 0 || word_length > kPoolEntryWidth || capacity < 0) {
    reading.problem = WordListProblem::kBadWordLength;
    return reading;
  }

  char path[PATH_MAX];
  if (file_name.size() >= sizeof path) return OpenFailure(ENAMETOOLONG);
  file_name.copy(path, file_name.size());
  path[file_name.size()] = '\0';

  // Looked at before the open, which by itself could wait for ever on a FIFO
  // or start a device; looked at again on the open file, which is the one read.
  struct stat status {};
  if (stat(path, &status) != 0) return OpenFailure(errno);
  reading = FileKindProblem(status);
  if (reading.problem != WordListProblem::kNone) return reading;
  const int file = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0) return OpenFailure(errno);
  if (fstat(file, &status) != 0) {
    reading = OpenFailure(errno);
  } else {
    reading = FileKindProblem(status);
  }
  if (reading.problem == WordListProblem::kNone) {
    ListLines lines{word_length, entries, capacity, count};
    reading = ReadLines(file, lines, stop_check);
  }
  close(file);
  return reading;
}

WordListMessage DescribeWordListProblem(const WordListReading& reading, std::string_view file_name,
                                        int32_t capacity) {
  WordListMessage message{};
  auto add = [&message](const char* format, auto... values) {
    if (message.line_count == kWordListMessageLines) return;
    const int32_t k = message.line_count++;
    const int written = std::snprintf(message.lines[k], kWordListMessageBytes, format, values...);
    message.lengths[k] = std::clamp(written, 0, kWordListMessageBytes - 1);
  };

  // The name as given, cut to a length that fits the line, with any control
  // character shown as '?'.
  constexpr size_t kNameShown = 250;
  const std::string shown = Printable(file_name.substr(0, kNameShown));
  const char* name = shown.c_str();
  const int line = static_cast<int>(reading.line_number);
  message.names_the_file = true;

  switch (reading.problem) {
    case WordListProblem::kNone:
      break;
    case WordListProblem::kNotFound:
      message.names_the_file = false;
      add("%s", "");
      add("%s", "Word lists not found in current drive and directory.");
      add("%s", "Please set current drive and directory to drive and directory ");
      add("%s", "containing game program and word list files, then restart program.");
      add("%s", "");
      message.headline = 1;
      break;
    case WordListProblem::kOpenFailed:
      message.names_the_file = false;
      add("General error opening wordlist file, err # %d", reading.error_number);
      break;
    case WordListProblem::kReadFailed:
      message.names_the_file = false;
      add("Error reading dictionary file, error # %d", reading.error_number);
      break;
    case WordListProblem::kNotRegularFile:
      if (reading.file_kind[0] != '\0') {
        add("Bad word list file %s: %s, not a regular file.", name, reading.file_kind);
      } else {
        add("Bad word list file %s: not a regular file.", name);
      }
      break;
    case WordListProblem::kTooManyWords:
      add("Bad word list file %s, line %d: more than %d words.", name, line,
          static_cast<int>(capacity));
      break;
    case WordListProblem::kLineTooLong:
      add("Bad word list file %s, line %d: longer than %d characters.", name, line,
          static_cast<int>(kLongestWordListLine));
      break;
    case WordListProblem::kNotAWord:
      if (reading.word_length == 0) {
        add("Bad word list file %s, line %d: not a word of %d, %d or %d letters a to z.", name,
            line, static_cast<int>(kShortestGameWord), static_cast<int>(kShortestGameWord + 1),
            static_cast<int>(kLongestGameWord));
      } else {
        add("Bad word list file %s, line %d: not a word of %d letters a to z.", name, line,
            static_cast<int>(reading.word_length));
      }
      break;
    case WordListProblem::kOutOfOrder:
      add("Bad word list file %s, line %d: out of order or repeated.", name, line);
      break;
    case WordListProblem::kBadWordLength:
      message.names_the_file = false;
      add("Word length %d is not 0 to %d.", static_cast<int>(reading.word_length),
          static_cast<int>(kPoolEntryWidth));
      break;
  }
  return message;
}

}  // namespace lockup
