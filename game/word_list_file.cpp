#include "game/word_list_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "screen/program_stops.h"
#include "screen/terminal.h"

namespace lockup {

namespace {

// Why a list was refused, found while reading it line by line.
enum class ReadOutcome { kDone, kReadFailed, kTooManyLines, kNotAWord, kOutOfOrder };

struct ReadProgress {
  int32_t line_number = 0;  // the line the outcome is about
  int error_number = 0;     // of a failed read
};

[[noreturn]] void StopNotFound() {
  WriteLine("");
  WriteLine("Word lists not found in current drive and directory.");
  WriteLine("Please set current drive and directory to drive and directory ");
  WriteLine("containing game program and word list files, then restart program.");
  WriteLine("");
  StopProgram(" ", kExitError);  // a blank stop text: the lines above say it all
}

[[noreturn]] void StopOpenError(int error_number) {
  char line[80];
  std::snprintf(line, sizeof line, "General error opening wordlist file, err # %d", error_number);
  WriteLine(line);
  StopTerminated();
}

[[noreturn]] void StopReadError(int error_number) {
  char line[80];
  std::snprintf(line, sizeof line, "Error reading dictionary file, error # %d", error_number);
  WriteLine(line);
  StopTerminated();
}

// "Bad word list file NAME, line N: WHAT."
[[noreturn]] void StopBadList(std::string_view file_name, int32_t line_number, const char* what) {
  char line[400];
  constexpr int kNameShown = 250;
  const int name_length =
      file_name.size() < kNameShown ? static_cast<int>(file_name.size()) : kNameShown;
  std::snprintf(line, sizeof line, "Bad word list file %.*s, line %d: %s.", name_length,
                file_name.data(), static_cast<int>(line_number), what);
  WriteLine(line);
  StopTerminated();
}

bool IsLetters(const char* text, int32_t length) {
  for (int32_t k = 0; k < length; ++k) {
    if (text[k] < 'a' || text[k] > 'z') return false;
  }
  return true;
}

// Reads the open file to its end into entries 1 to count. A line ends at a
// line feed or at the end of the file; the carriage return of a CR LF line
// end is one of the characters after the word, or, on a line too short, a
// character that is not a letter.
//
// Lookups halve the list and the solver handles the letters a to z only, so
// a file that is not such a list is refused rather than trusted: the first
// word_length characters of each line must be letters a to z (characters
// after them do not count), each word must come after the one before, and
// the lines must fit the table.
ReadOutcome ReadLines(int file, int32_t word_length, PoolEntry* entries, int32_t capacity,
                      int32_t& count, ReadProgress& progress) {
  count = 0;
  char word[kPoolEntryWidth];  // the first word_length characters of the line
  int32_t kept = 0;            // how many of them the line has so far
  char buffer[65536];

  auto finish_line = [&]() {
    ++progress.line_number;
    const int32_t length = kept;
    kept = 0;
    if (count >= capacity) return ReadOutcome::kTooManyLines;
    if (length < word_length || !IsLetters(word, word_length)) return ReadOutcome::kNotAWord;
    const auto key_bytes = static_cast<size_t>(std::clamp(word_length, 0, kPoolEntryWidth));
    if (count > 0 && std::memcmp(entries[count - 1].letters, word, key_bytes) >= 0) {
      return ReadOutcome::kOutOfOrder;  // a repeated word is refused as well
    }
    PoolEntry& entry = entries[count++];
    for (int32_t k = 0; k < kPoolEntryWidth; ++k) {
      entry.letters[k] = k < word_length ? word[k] : ' ';
    }
    return ReadOutcome::kDone;
  };

  for (;;) {
    const ssize_t got = read(file, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      progress.error_number = errno;
      return ReadOutcome::kReadFailed;
    }
    if (got == 0) break;
    for (ssize_t k = 0; k < got; ++k) {
      const char c = buffer[k];
      if (c == '\n') {
        const ReadOutcome outcome = finish_line();
        if (outcome != ReadOutcome::kDone) return outcome;
        continue;
      }
      if (kept < word_length) word[kept++] = c;
    }
  }
  if (kept > 0) return finish_line();  // a last line without a line end
  return ReadOutcome::kDone;
}

}  // namespace

void ReadWordListFile(std::string_view file_name, int32_t word_length, PoolEntry* entries,
                      int32_t capacity, int32_t& count) {
  count = 0;
  if (word_length < 1 || word_length > kPoolEntryWidth || capacity < 0) {
    char line[80];
    std::snprintf(line, sizeof line, "Word length %d is not 1 to %d.",
                  static_cast<int>(word_length), static_cast<int>(kPoolEntryWidth));
    WriteLine(line);
    StopTerminated();
  }

  char path[PATH_MAX];
  if (file_name.size() >= sizeof path) StopOpenError(ENAMETOOLONG);
  file_name.copy(path, file_name.size());
  path[file_name.size()] = '\0';

  const int file = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (file < 0) {
    if (errno == ENOENT) StopNotFound();
    StopOpenError(errno);
  }
  // A directory opens on this system but cannot be read as a list.
  struct stat status {};
  const int error_number = fstat(file, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
  if (error_number != 0) {
    close(file);
    StopOpenError(error_number);
  }

  ReadProgress progress;
  const ReadOutcome outcome = ReadLines(file, word_length, entries, capacity, count, progress);
  close(file);
  switch (outcome) {
    case ReadOutcome::kDone:
      return;
    case ReadOutcome::kReadFailed:
      StopReadError(progress.error_number);
    case ReadOutcome::kTooManyLines: {
      char what[48];
      std::snprintf(what, sizeof what, "more than %d words", static_cast<int>(capacity));
      StopBadList(file_name, progress.line_number, what);
    }
    case ReadOutcome::kNotAWord: {
      char what[48];
      std::snprintf(what, sizeof what, "not a word of %d letters a to z",
                    static_cast<int>(word_length));
      StopBadList(file_name, progress.line_number, what);
    }
    case ReadOutcome::kOutOfOrder:
      StopBadList(file_name, progress.line_number, "out of order or repeated");
  }
}

void LoadWordList(GameState& game) {
  char file_name[] = "words.Nle";
  file_name[6] = static_cast<char>('0' + game.word_length % 10);
  ReadWordListFile(file_name, game.word_length, game.word_list, kWordListCapacity, game.word_count);
}

}  // namespace lockup
