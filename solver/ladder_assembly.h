// Writing out the ladder once a new word of the expanding side has been
// reached by the other side.
#pragma once

#include <cstdint>

#include "solver/path_tables.h"
#include "solver/search_work.h"
#include "words/word_types.h"

namespace lockup {

struct MeetingPlace {
  int32_t position;  // K: where the meeting word stands, counted from the root
  int32_t row;       // P: the open path of the other side that carries it
};

// Finds the meeting word among the other side's open paths, trying the
// positions from the root word up; the first row found at the first position
// that holds it. Stops the program when no open path holds it.
MeetingPlace LocateMeeting(const SearchWork& work, const WordField& meeting_word,
                           int32_t other_side, const PathTables& tables);

// The ladder from side 1's root to side 2's root through the meeting word:
// the expanding side's path in row `expanded_row`, the other side's in the
// meeting place's row.
void BuildLadder(const SearchWork& work, int32_t expanding_side, int32_t expanded_row,
                 const WordField& meeting_word, int32_t other_side, MeetingPlace place,
                 const PathTables& tables, int32_t& result_length, LadderText& result_text);

}  // namespace lockup
