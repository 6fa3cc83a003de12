// What a ladder search found, as a kind and a ladder; and the text forms the
// game keeps in a player's ladder and the `ladder` tool prints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "words/word_types.h"

namespace lockup {

enum class LadderKind : int32_t {
  kFound,       // a shortest ladder
  kNoBreakout,  // a head word of `side` has no neighbour at all
  kNothingNew,  // every neighbour of `side`'s open paths was visited already
  kTooLong,     // no ladder within the limit
};

struct LadderAnswer {
  LadderKind kind = LadderKind::kTooLong;
  int32_t side = 0;        // 1 (grown from the start word) or 2, for kNoBreakout, kNothingNew
  int32_t word_count = 0;  // with kFound: the ladder's words, start and target included
  LadderText ladder = {};  // with kFound: its words run together from character 1
};

// The fewest words of a puzzle's ladder: a target equal to the start word or
// one or two steps from it is drawn again. A list with no such pair cannot be
// used, for the reason below.
constexpr int32_t kShortestPuzzleLadder = 4;
constexpr std::string_view kNoPuzzleReason =
    "no puzzle with a ladder of four or more words could be dealt from it.";

// The widest "No solution--" text, its last character being the side's digit.
constexpr int32_t kNoSolutionWidth = 49;

// The answer written the way the game keeps a ladder: characters 1 to 50
// blanked, then the ladder's words from character 1 (result_length set to
// their count), or one of (result_length unchanged)
//   "No solution--     length exceeds max."
//   "No solution--no breakout on" and the side's digit at character 34
//   "No solution--no available new" and the side's digit at character 49.
// Characters 51 on are touched only by a ladder that reaches them.
void WriteLadderText(const LadderAnswer& answer, int32_t word_length, int32_t& result_length,
                     LadderText& result_text);

// The "No solution--" text of an answer that is not kFound, without blanks at
// its end, in `text`; returns its length.
int32_t NoSolutionText(const LadderAnswer& answer, char text[kNoSolutionWidth]);

// The answer as one line, as the `ladder` tool prints it: the ladder's words
// separated by single blanks, or the "No solution--" text without blanks at
// its end.
std::string LadderLine(const LadderAnswer& answer, int32_t word_length);

// Word k (from 1) of a ladder.
std::string_view LadderWord(const LadderText& ladder, int32_t word_length, int32_t k);
// The words a ladder of `length` words holds, never past its text.
int32_t LadderWordCount(int32_t length, int32_t word_length);
// Whether one of the ladder's words equals `word` over word_length characters.
// A deletion searches again only for the players whose ladder holds the word:
// taking a word away cannot shorten a ladder, so an untouched one stays
// shortest.
bool LadderHoldsWord(const LadderText& ladder, int32_t length, int32_t word_length,
                     const char* word);

}  // namespace lockup
