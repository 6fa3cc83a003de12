// Remembering head words' neighbours from one search to the next.
//
// A head word's candidates depend only on the word and the dictionary. While
// searches keep getting the same dictionary (the same entries, byte for byte:
// a batch of pairs, the re-searches after one deletion), each word's
// neighbours are looked up once, by hashing instead of halving, and copied
// from then on. Any change to the dictionary starts the cache afresh.
#pragma once

#include <cstdint>

#include "solver/search_work.h"
#include "words/word_types.h"

namespace lockup {

// Makes the cache fit the dictionary of the search about to run; afterwards
// cache.usable says whether that dictionary is indexed (sorted, and small
// enough).
void PrepareNeighbourCache(NeighbourCache& cache, WordListView dictionary, int32_t dictionary_count,
                           int32_t word_length);

// The position of a word in the indexed dictionary (the first of repeated
// entries), or 0 when it is not there.
int32_t IndexedPosition(NeighbourCache& cache, const char* letters);

// As CollectNeighbours, from work.cache, with every candidate's position in
// work.candidate_positions. The dictionary must be indexed.
void CollectKnownNeighbours(SearchWork& work, const WordField& head, int32_t word_length,
                            WordListView dictionary, int32_t dictionary_count);

}  // namespace lockup
