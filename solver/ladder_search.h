// One shortest ladder between two words over a sorted word list, by a
// bidirectional breadth-first search: side 1 grows from search_pair[0], side 2
// from search_pair[1], always the side with fewer open paths, one level at a
// time, until a new word of one side has been reached by the other.
#pragma once

#include <cstdint>

#include "solver/ladder_answer.h"
#include "solver/search_tables.h"
#include "words/word_types.h"

namespace lockup {

// The answer: a ladder (its words, start word first) or the kind of failure
// and the side it came from (solver/ladder_answer.h). The tables and limits
// are those of CreateSearchTables for the word length; max_ladder_words is
// cut to what a ladder text can hold. The workspace is the caller's: one
// search at a time in each.
//
// Internal limits stop the program ("Error number KDXnn; STOP"): 01 a side's
// visited list full, 03 one expansion filling its last row, 05 more open
// paths than rows, 02 a meeting word on no open path, 06 an empty visited
// list, 07 a head word with over 150 neighbours (or a word length the tables
// cannot take). With the game's tables none of 01, 03, 05 can happen for a
// list of up to 5800 words (solver/search_bounds.h), nor 02 or 06 while both
// end words are in the sorted dictionary.
LadderAnswer LadderSearch(const WordField search_pair[2], int32_t word_length,
                          WordListView dictionary, int32_t dictionary_count, char* frontier_table,
                          char* next_table, int32_t frontier_capacity, int32_t max_ladder_words,
                          SearchWorkspace& workspace);

// How full the working lists got in the workspace's last search: the most
// visited entries of each side and the most paths one expansion built.
struct SearchPeaks {
  int32_t visited_side_1;
  int32_t visited_side_2;
  int32_t new_paths;
};
SearchPeaks LastSearchPeaks(const SearchWorkspace& workspace);

}  // namespace lockup
