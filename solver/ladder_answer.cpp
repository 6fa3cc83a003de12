/*
 * Turns a ladder answer into text, either the words found or a sentence saying why there are none,
 * and looks words up in stored ladders. Ladder words lie packed end to end without separators or
 * terminators, so the functions that read or copy them need the word length to find each one.
 * NoSolutionText supplies the failure sentence for both the fixed buffer and the string form.
 */
#include "solver/ladder_answer.h"

#include <cstring>
#include <string>
#include <string_view>

namespace lockup {

namespace {

constexpr int32_t kBlankedCharacters = 50;
constexpr std::string_view kTooLong = "No solution--     length exceeds max.";
constexpr std::string_view kNoBreakout = "No solution--no breakout on";
// Side positions are counted from 1: 34 puts the digit at index 33, six blanks after the
// 27-character lead.
constexpr int32_t kNoBreakoutSideAt = 34;
constexpr std::string_view kNothingNew = "No solution--no available new";
constexpr int32_t kNothingNewSideAt = 49;

}  // namespace

// Returns the length used, not a terminated string; the rest of the buffer is blanks. A found
// answer would get the too-long text, so both callers here handle that kind first.
int32_t NoSolutionText(const LadderAnswer& answer, char text[kNoSolutionWidth]) {
  std::memset(text, ' ', kNoSolutionWidth);
  auto with_side = [&](std::string_view lead, int32_t side_at) {
    lead.copy(text, lead.size());
    // Gives one digit, so the side must lie between 0 and 9.
    text[side_at - 1] = static_cast<char>('0' + answer.side);
    return side_at;
  };
  switch (answer.kind) {
    case LadderKind::kNoBreakout:
      return with_side(kNoBreakout, kNoBreakoutSideAt);
    case LadderKind::kNothingNew:
      return with_side(kNothingNew, kNothingNewSideAt);
    case LadderKind::kTooLong:
    case LadderKind::kFound:
      break;
  }
  kTooLong.copy(text, kTooLong.size());
  return static_cast<int32_t>(kTooLong.size());
}

void WriteLadderText(const LadderAnswer& answer, int32_t word_length, int32_t& result_length,
                     LadderText& result_text) {
  // Only the first 50 characters are blanked; beyond them, earlier contents stay unless the new
  // ladder covers them.
  std::memset(result_text.text, ' ', kBlankedCharacters);
  if (answer.kind == LadderKind::kFound) {
    std::memcpy(result_text.text, answer.ladder.text,
                static_cast<size_t>(answer.word_count) * static_cast<size_t>(word_length));
    result_length = answer.word_count;
    return;
  }
  char text[kNoSolutionWidth];
  const int32_t length = NoSolutionText(answer, text);
  // `result_length` is not touched on this path, so the caller's previous value remains.
  std::memcpy(result_text.text, text, static_cast<size_t>(length));
}

std::string LadderLine(const LadderAnswer& answer, int32_t word_length) {
  if (answer.kind != LadderKind::kFound) {
    char text[kNoSolutionWidth];
    // The call fills `text` while the arguments are evaluated, before the string copies from it.
    return std::string(text, static_cast<size_t>(NoSolutionText(answer, text)));
  }
  const char* text = answer.ladder.text;
  std::string line;
  for (int32_t k = 0; k < answer.word_count; ++k) {
    if (k > 0) line += ' ';
    line.append(text + static_cast<size_t>(k) * static_cast<size_t>(word_length),
                static_cast<size_t>(word_length));
  }
  return line;
}

std::string_view LadderWord(const LadderText& ladder, int32_t word_length, int32_t k) {
  // `k` counts from 1: with five-letter words, word 2 starts at offset 5.
  return {ladder.text + (k - 1) * word_length, static_cast<size_t>(word_length)};
}

int32_t LadderWordCount(int32_t length, int32_t word_length) {
  // Also keeps the division below from dividing by zero.
  if (length < 0 || word_length <= 0) return 0;
  const int32_t room = kLadderTextWidth / word_length;
  // Caps the count at the whole words that fit, so lookups stay inside the ladder text.
  return length < room ? length : room;
}

bool LadderHoldsWord(const LadderText& ladder, int32_t length, int32_t word_length,
                     const char* word) {
  const int32_t words = LadderWordCount(length, word_length);
  // `word` needs no terminator, but must hold at least `word_length` characters; the comparison is
  // exact, including case.
  const std::string_view wanted(word, static_cast<size_t>(word_length));
  for (int32_t k = 1; k <= words; ++k) {
    if (LadderWord(ladder, word_length, k) == wanted) return true;
  }
  return false;
}

}  // namespace lockup
