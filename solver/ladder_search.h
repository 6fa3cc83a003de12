// One shortest ladder between two words over a sorted word list.
//
// The two sides. A bidirectional breadth-first search: side 1 grows from
// search_pair[0], side 2 from search_pair[1], always the side with fewer open
// paths, one level at a time, until a new word of one side has been reached
// by the other. Each side keeps its open paths in a column of the caller's
// two work tables (frontier and next, solver/path_tables.h) and the words it
// has reached in its visited list. A head word's candidates come in a fixed
// order (solver/word_moves.h: one-letter changes ascending, then the
// arrangements of its letters), and that order decides which of several
// shortest ladders comes out (solver/ladder_assembly.h).
//
// The workspace. Everything else a search needs (the word length, the work
// tables, the visited words, the candidate lists, the neighbour cache) lives
// in the caller's SearchWorkspace (solver/search_workspace.h); the solver has no state of its own,
// so any number of searches can run beside each other in different workspaces.
//
// The neighbour cache (solver/neighbour_cache.h). As specified, every
// candidate is looked up in the dictionary by halving and every visited word
// in a sorted list. While the dictionary stays the same, the cache finds each
// head word's neighbours once, by hashing, in exactly the order halving gives
// them (the same variants and arrangements, tried in the same order, only
// found faster), and the visited list becomes marks by dictionary position,
// which hold the same words. The answers are the same byte for byte; the
// literal way stays selectable (SearchWorkspace::literal_search) and the
// tests compare the two.
#pragma once

#include <cstdint>

#include "solver/ladder_answer.h"
#include "solver/search_workspace.h"
#include "words/word_types.h"

namespace lockup {

// The answer: a ladder (its words, start word first) or the kind of failure
// and the side it came from (solver/ladder_answer.h), over the words of the
// workspace's word length, within the limits for that length
// (LimitsForWordLength). The workspace is the caller's: one search at a time
// in each.
//
// Internal limits stop the program ("Error number KDXnn; STOP"): 01 a side's
// visited list full, 03 one expansion filling its last row, 05 more open
// paths than rows, 02 a meeting word on no open path, 06 an empty visited
// list, 07 a head word with over 150 neighbours (or a word length other than 3
// to 5). With the game's tables none of 01, 03, 05 can happen for a
// list of up to 5800 words (solver/search_bounds.h), nor 02 or 06 while both
// end words are in the sorted dictionary.
LadderAnswer LadderSearch(const WordField search_pair[2], WordListView dictionary,
                          int32_t dictionary_count, SearchWorkspace& workspace);

// How full the working lists got in the workspace's last search: the most
// visited entries of each side and the most paths one expansion built.
struct SearchPeaks {
  int32_t visited_side_1;
  int32_t visited_side_2;
  int32_t new_paths;
};
SearchPeaks LastSearchPeaks(const SearchWorkspace& workspace);

}  // namespace lockup
