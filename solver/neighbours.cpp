#include "solver/neighbours.h"

#include <cstring>

#include "solver/word_lookup.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

// Ours: a head word with more neighbours than the table holds stops the run
// (KDX07) rather than writing past the table.
void AddCandidate(SearchWork& work, const WordField& word) {
  if (work.candidate_count >= kCandidateCapacity) StopInternalError(kStopCandidatesFull);
  work.candidates[work.candidate_count++] = word;
}

}  // namespace

void CollectNeighbours(SearchWork& work, const WordField& head, int32_t word_length,
                       WordListView dictionary, int32_t dictionary_count) {
  work.no_breakout = false;
  work.candidate_count = 0;
  // The variants ascend, so each lookup starts after the previous hit.
  const int32_t variant_count = OneLetterVariants(head, word_length, work.variants);
  int32_t position = 0;
  for (int32_t k = 0; k < variant_count; ++k) {
    if (FindWord(work.variants[k], word_length, dictionary, dictionary_count, position)) {
      AddCandidate(work, work.variants[k]);
    }
  }
  const int32_t arrangement_count =
      Rearrangements(head, word_length, work.key_list, work.arrangement_scratch);
  for (int32_t k = 0; k < arrangement_count; ++k) {
    const WordField& arrangement = work.key_list[k];
    if (SameWord(arrangement, head, word_length)) continue;
    int32_t from_start = 0;
    if (FindWord(arrangement, word_length, dictionary, dictionary_count, from_start)) {
      AddCandidate(work, arrangement);
    }
  }
  if (work.candidate_count == 0) work.no_breakout = true;
}

int32_t FindVisited(const SearchWork& work, const WordField& word, int32_t word_length,
                    int32_t side, int32_t& position) {
  const SearchSide& s = work.sides[side];
  return HalvingSearch(word.letters, word_length, ViewOf(s.visited), s.visited_count, position,
                       true);
}

void StartVisited(SearchWork& work, int32_t side, const WordField& root, int32_t root_position) {
  SearchSide& s = work.sides[side];
  s.visited[0] = root;
  s.visited_count = 1;
  if (work.by_position && root_position != 0) s.visited_mark[root_position] = work.serial;
}

bool CandidateVisited(const SearchWork& work, int32_t k, int32_t side) {
  if (work.by_position) {
    return work.sides[side].visited_mark[work.candidate_positions[k]] == work.serial;
  }
  int32_t position = 0;
  return FindVisited(work, work.candidates[k], work.word_length, side, position) == 1;
}

int32_t DropVisited(SearchWork& work, int32_t candidate_count, int32_t side) {
  int32_t kept = 0;
  for (int32_t k = 0; k < candidate_count; ++k) {
    if (CandidateVisited(work, k, side)) continue;
    work.candidates[kept] = work.candidates[k];
    work.candidate_positions[kept] = work.candidate_positions[k];
    ++kept;
  }
  return kept;
}

// The list is already sorted and the new words are few, so they are sorted
// among themselves and merged in from the back: the same list a sort of the
// whole would give (equal words are equal entries), without re-sorting
// thousands of entries after every head word.
void RecordVisited(SearchWork& work, int32_t side, int32_t n) {
  SearchSide& s = work.sides[side];
  if (work.by_position) {
    for (int32_t k = 0; k < n; ++k) s.visited_mark[work.candidate_positions[k]] = work.serial;
    s.visited_count += n;  // repeated anagrams count as the list's repeated entries
    return;
  }
  const size_t length = static_cast<size_t>(work.word_length);
  auto less = [length](const WordField& a, const WordField& b) {
    return std::memcmp(a.letters, b.letters, length) < 0;
  };
  WordField* added = work.sorted_candidates;
  for (int32_t k = 0; k < n; ++k) {
    const WordField word = work.candidates[k];
    int32_t place = k;
    while (place > 0 && less(word, added[place - 1])) {
      added[place] = added[place - 1];
      --place;
    }
    added[place] = word;
  }
  int32_t from_list = s.visited_count;
  int32_t from_added = n;
  int32_t to = s.visited_count + n;
  while (from_added > 0) {
    if (from_list > 0 && less(added[from_added - 1], s.visited[from_list - 1])) {
      s.visited[--to] = s.visited[--from_list];
    } else {
      s.visited[--to] = added[--from_added];
    }
  }
  s.visited_count += n;
}

}  // namespace lockup
