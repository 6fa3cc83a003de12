#include "tools/ladder_answers.h"

#include <cstring>
#include <initializer_list>

#include "solver/word_lookup.h"

namespace lockup {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view NextWord(std::string_view& rest) {
  size_t begin = 0;
  while (begin < rest.size() && IsBlank(rest[begin])) ++begin;
  size_t end = begin;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(begin, end - begin);
  rest.remove_prefix(end);
  return word;
}

// The word as typed, for a message: printable ASCII kept, anything else as ?.
std::string Shown(std::string_view word) {
  std::string shown;
  for (char c : word.substr(0, 20)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (word.size() > 20) shown += "...";
  return shown;
}

// The pieces run together (one append each keeps g++ 12's overlap warning
// for chained string sums away).
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece.data(), piece.size());
  return text;
}

}  // namespace

bool SplitPair(std::string_view line, std::string_view& start, std::string_view& target) {
  std::string_view rest = line;
  start = NextWord(rest);
  target = NextWord(rest);
  const std::string_view more = NextWord(rest);
  return !start.empty() && !target.empty() && more.empty();
}

std::string WordProblem(std::string_view word, int32_t word_length, WordListView dictionary,
                        int32_t dictionary_count, std::string_view list_name) {
  const std::string shown = Shown(word);
  for (char c : word) {
    if (c < 'a' || c > 'z') return Joined({"\"", shown, "\" holds characters other than a to z."});
  }
  const auto letters = static_cast<int32_t>(word.size());
  const std::string count = std::to_string(letters);
  if (word_length == 0) {
    if (letters < kShortestGameWord || letters > kLongestGameWord) {
      return Joined({"\"", shown, "\" has ", count, " letters; words have 3, 4 or 5."});
    }
    return "";
  }
  if (letters != word_length) {
    return Joined({"\"", shown, "\" has ", count, " letters; the list's words have ",
                   std::to_string(word_length), "."});
  }
  WordField field = BlankWord();
  std::memcpy(field.letters, word.data(), word.size());
  int32_t position = 0;
  if (!FindWord(field, word_length, dictionary, dictionary_count, position)) {
    return Joined({"\"", shown, "\" is not in ", list_name, "."});
  }
  return "";
}

}  // namespace lockup
