#include "solver/ladder_assembly.h"

#include <cstring>

#include "solver/search_work.h"
#include "words/program_stops.h"

namespace lockup {

// A word enters a side's visited list in one expansion only, and every open
// path through it shares the same words from the root up to it (repeated
// anagram paths are equal strings). So the first position that holds the
// meeting word in any row is the only one, and every row holding it there
// gives the same ladder: no need to sort the rows by each position in turn.
MeetingPlace LocateMeeting(const SearchWork& work, const WordField& meeting_word,
                           int32_t other_side, const PathTables& tables) {
  const SearchSide& other = work.sides[other_side];
  if (other.frontier_size > tables.capacity) StopInternalError(kStopOtherSideFull);
  const size_t length = static_cast<size_t>(tables.word_length);
  for (int32_t position = 1; position <= other.level; ++position) {
    for (int32_t row = 1; row <= other.frontier_size; ++row) {
      const char* path = tables.Row(tables.frontier_table, other_side, row);
      if (std::memcmp(tables.WordAt(path, other.level, position), meeting_word.letters, length) ==
          0) {
        return MeetingPlace{position, row};
      }
    }
  }
  StopInternalError(kStopMeetingLost);
}

void BuildLadder(const SearchWork& work, int32_t expanding_side, int32_t expanded_row,
                 const WordField& meeting_word, int32_t other_side, MeetingPlace place,
                 const PathTables& tables, int32_t& result_length, LadderText& result_text) {
  const size_t length = static_cast<size_t>(tables.word_length);
  const int32_t expanded_words = work.sides[expanding_side].level - 1;
  const char* expanded = tables.Row(tables.frontier_table, expanding_side, expanded_row);
  const char* met = tables.Row(tables.frontier_table, other_side, place.row);
  const int32_t met_words = work.sides[other_side].level;
  char* out = result_text.text;
  auto put = [&](const char* word) {
    std::memcpy(out, word, length);
    out += length;
  };
  if (expanding_side == 1) {
    for (int32_t k = 1; k <= expanded_words; ++k) put(tables.WordAt(expanded, expanded_words, k));
    put(meeting_word.letters);
    for (int32_t k = place.position - 1; k >= 1; --k) put(tables.WordAt(met, met_words, k));
  } else {
    for (int32_t k = 1; k <= place.position - 1; ++k) put(tables.WordAt(met, met_words, k));
    put(meeting_word.letters);
    for (int32_t k = expanded_words; k >= 1; --k) put(tables.WordAt(expanded, expanded_words, k));
  }
  result_length = work.sides[expanding_side].level + place.position - 1;
}

}  // namespace lockup
