// The word list reader on arbitrary file contents: it must either fill the
// table with exactly the file's words or refuse the file, never write past
// the table, and agree with a plain reading of the lines.
//
// Input: byte 1 picks the word length (0: found from the first line), byte 2
// the table's capacity, the rest is the file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "words/word_list_file.h"

namespace {

using namespace lockup;

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "word list reader: %s\n", what);
  std::abort();
}

// The letters a to z that begin the line.
int32_t LeadingLetters(std::string_view line) {
  int32_t letters = 0;
  while (static_cast<size_t>(letters) < line.size() && line[letters] >= 'a' &&
         line[letters] <= 'z') {
    ++letters;
  }
  return letters;
}

// The words a list file holds if it is a good list, by the rules the reader
// documents: lines end at a line feed (a carriage return before it is part of
// the line end) and hold at most kLongestWordListLine bytes before it, the
// first word_length characters of each are letters a to z (word_length 0:
// as many as begin the first line, 3 to 5), each word comes after the one
// before, no more than `capacity` of them.
bool PlainReading(std::string_view file, int32_t& word_length, int32_t capacity,
                  std::vector<std::string>& words) {
  if (word_length < 0 || word_length > kPoolEntryWidth || capacity < 0) return false;
  while (!file.empty()) {
    const size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
    if (line.size() > static_cast<size_t>(kLongestWordListLine)) return false;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (word_length == 0) {
      word_length = LeadingLetters(line);
      if (word_length < kShortestGameWord || word_length > kLongestGameWord) return false;
    }
    if (line.size() < static_cast<size_t>(word_length)) return false;
    const std::string word(line.substr(0, static_cast<size_t>(word_length)));
    for (const char c : word) {
      if (c < 'a' || c > 'z') return false;
    }
    if (!words.empty() && !(words.back() < word)) return false;
    if (static_cast<int32_t>(words.size()) >= capacity) return false;
    words.push_back(word);
  }
  return true;
}

int ListFile() {
  static const int file = memfd_create("word-list", 0);
  if (file < 0) Fault("no memory file");
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  int32_t word_length = (data[0] & 0x80) != 0 ? (data[0] & 7) : 3 + data[0] % 3;
  const int32_t capacity = (data[1] & 0x80) != 0 ? kWordListCapacity : data[1] % 16;
  const std::string_view contents(reinterpret_cast<const char*>(data + 2), size - 2);

  const int file = ListFile();
  if (ftruncate(file, 0) != 0 ||
      pwrite(file, contents.data(), contents.size(), 0) != static_cast<ssize_t>(contents.size())) {
    Fault("cannot write the memory file");
  }
  const std::string name = "/proc/self/fd/" + std::to_string(file);

  // Exactly the capacity, so that a write past it is caught.
  const auto entries = std::make_unique<PoolEntry[]>(static_cast<size_t>(capacity));
  int32_t count = -1;
  const WordListReading reading =
      ReadWordListFile(name, word_length, entries.get(), capacity, count, nullptr);
  const bool refused = reading.problem != WordListProblem::kNone;
  if (refused && DescribeWordListProblem(reading, name, capacity).line_count != 1) {
    Fault("a refused list got no one-line message");
  }

  std::vector<std::string> words;
  const bool good = PlainReading(contents, word_length, capacity, words);
  if (refused) {
    if (good) Fault("a good list was refused");
    return 0;
  }
  if (!good) Fault("a bad list was accepted");
  if (count != static_cast<int32_t>(words.size())) Fault("the count is not the file's words");
  if (count > 0 && reading.word_length != word_length) Fault("the word length is not the file's");
  for (int32_t k = 0; k < count; ++k) {
    const PoolEntry& entry = entries[static_cast<size_t>(k)];
    if (std::string_view(entry.letters, static_cast<size_t>(word_length)) != words[k]) {
      Fault("an entry is not the file's word");
    }
    for (int32_t c = word_length; c < kPoolEntryWidth; ++c) {
      if (entry.letters[c] != ' ') Fault("an entry is not blank after its word");
    }
  }
  return 0;
}
