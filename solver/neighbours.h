// The neighbours of a head word in the dictionary, and each side's list of
// the words it has reached.
#pragma once

#include <cstdint>

#include "solver/search_work.h"
#include "words/word_types.h"

namespace lockup {

// All of these work on the search storage `work`.

// Fills work.candidates with the head word's one-letter neighbours in
// ascending order, then its anagram neighbours in arrangement order (an
// anagram taken as often as it arises); no_breakout when there is none. A
// head word with more than kCandidateCapacity neighbours stops the program.
void CollectNeighbours(SearchWork& work, const WordField& head, int32_t word_length,
                       WordListView dictionary, int32_t dictionary_count);

// visited(side) = the root word alone (its dictionary position with
// by_position, 0 when it is not in the dictionary).
void StartVisited(SearchWork& work, int32_t side, const WordField& root, int32_t root_position);

// FindWord over visited(side); an empty list stops the program.
int32_t FindVisited(const SearchWork& work, const WordField& word, int32_t word_length,
                    int32_t side, int32_t& position);

// Whether visited(side) holds candidate k (from 0).
bool CandidateVisited(const SearchWork& work, int32_t k, int32_t side);

// Removes from the first `candidate_count` candidates those visited(side)
// holds, keeping the order of the others; returns how many are left.
int32_t DropVisited(SearchWork& work, int32_t candidate_count, int32_t side);

// Adds the first n candidates to visited(side), which stays sorted. The caller
// has checked that they fit.
void RecordVisited(SearchWork& work, int32_t side, int32_t n);

}  // namespace lockup
