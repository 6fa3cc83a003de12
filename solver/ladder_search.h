// One shortest ladder between two words over a sorted word list, by a
// bidirectional breadth-first search: side 1 grows from search_pair[0], side 2
// from search_pair[1], always the side with fewer open paths, one level at a
// time, until a new word of one side has been reached by the other.
#pragma once

#include <cstdint>

#include "solver/search_tables.h"
#include "words/word_types.h"

namespace lockup {

// result_text: the ladder's words run together from character 1, start word
// first, and result_length its number of words; or one of the texts beginning
// "No solution--" (result_length unchanged):
//   "No solution--     length exceeds max."      (no ladder within the limit)
//   "No solution--no breakout on" ... side digit at character 34
//   "No solution--no available new" ... side digit at character 49
// Characters 1 to 50 are blanked first; characters 51 to 288 are touched only
// by a ladder that reaches them. The tables and limits are those of
// CreateSearchTables for the word length; max_ladder_words is cut to what the
// ladder text can hold.
//
// Internal limits stop the program ("Error number KDXnn; STOP"): 01 a side's
// visited list full, 03 one expansion filling its last row, 05 more open
// paths than rows, 02 a meeting word on no open path, 06 an empty visited
// list, 07 a head word with over 150 neighbours (or a word length the tables
// cannot take). With the game's tables none of 01, 03, 05 can happen for a
// list of up to 5800 words (solver/search_bounds.h), nor 02 or 06 while both
// end words are in the sorted dictionary.
void LadderSearch(const WordField search_pair[2], int32_t word_length, WordListView dictionary,
                  int32_t dictionary_count, char* frontier_table, char* next_table,
                  int32_t frontier_capacity, int32_t max_ladder_words, SearchWorkspace& workspace,
                  int32_t& result_length, LadderText& result_text);

// How full the working lists got in the workspace's last search: the most
// visited entries of each side and the most paths one expansion built.
struct SearchPeaks {
  int32_t visited_side_1;
  int32_t visited_side_2;
  int32_t new_paths;
};
SearchPeaks LastSearchPeaks(const SearchWorkspace& workspace);

}  // namespace lockup
