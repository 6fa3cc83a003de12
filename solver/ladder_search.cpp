/*
 * Runs a search from set-up to answer in one loop. Each pass picks a side, expands its open paths
 * from the frontier table into the next table, and copies the result back for the following pass.
 * A candidate is tested against its own side's visited words first, then the other side's, and is
 * recorded only after both. The neighbour cache decides whether those tests use marks by
 * dictionary position or sorted lists; the loop is otherwise the same.
 */
#include "solver/ladder_search.h"

#include <algorithm>
#include <cstring>

#include "solver/ladder_assembly.h"
#include "solver/neighbour_cache.h"
#include "solver/neighbours.h"
#include "solver/search_work.h"
#include "solver/search_workspace.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

LadderAnswer NoLadder(LadderKind kind, int32_t side) {
  LadderAnswer answer;
  answer.kind = kind;
  answer.side = side;
  return answer;
}

// A fresh mark for the visited words of a new search; when the marks run out,
// all old marks are wiped.
void NextSerial(SearchWork& work) {
  work.serial += 1;
  // Zero is the value of a wiped mark, so a serial that wraps round to 0 cannot be used: every
  // unmarked word would look visited.
  if (work.serial != 0) return;
  for (int32_t s = 1; s <= 2; ++s) {
    std::fill(work.sides[s].visited_mark, work.sides[s].visited_mark + kMostIndexedWords + 1, 0u);
  }
  work.serial = 1;
}

}  // namespace

LadderAnswer LadderSearch(const WordField search_pair[2], WordListView dictionary,
                          int32_t dictionary_count, SearchWorkspace& workspace) {
  const int32_t word_length = workspace.word_length;
  const SearchLimits limits = LimitsForWordLength(word_length);
  if (limits.frontier_capacity == 0) StopInternalError(kStopCandidatesFull);
  // Each side grows to at most half the longest ladder, the meeting word shared.
  int32_t longest = limits.longest_ladder_words;
  if (workspace.longest_ladder_words > 0)
    longest = std::min(longest, workspace.longest_ladder_words);
  // Example: a longest ladder of 9 words gives (9 + 1) / 2 = 5 levels a side, and 5 + 5 less the
  // shared meeting word is 9.
  const int32_t half_limit = (longest + 1) / 2;
  SearchWork& work = WorkOf(workspace);
  char* const frontier_table = work.frontier_table.get();
  char* const next_table = work.next_table.get();
  const int32_t frontier_capacity = limits.frontier_capacity;
  const PathTables tables{frontier_table, next_table, frontier_capacity, half_limit * word_length,
                          word_length};
  const size_t length = static_cast<size_t>(word_length);

  work.visited_capacity = limits.visited_capacity;
  work.peak_new_count = 0;
  PrepareNeighbourCache(work.cache, dictionary, dictionary_count, word_length);
  // Must be settled, with a fresh serial, before StartVisited below, which marks the root only
  // when by_position is set.
  work.by_position = work.cache.usable && !workspace.literal_search;
  if (work.by_position) NextSerial(work);
  for (int32_t s = 1; s <= 2; ++s) {
    SearchSide& side = work.sides[s];
    side.level = 1;
    side.frontier_size = 1;
    const WordField root = WordOf(search_pair[s - 1].letters, word_length);
    std::memcpy(tables.Row(frontier_table, s, 1), root.letters, length);
    StartVisited(work, s, root, work.by_position ? IndexedPosition(work.cache, root.letters) : 0);
    side.peak_visited = 1;
  }

  for (;;) {
    if (work.sides[1].level >= half_limit && work.sides[2].level >= half_limit) {
      return NoLadder(LadderKind::kTooLong, 0);
    }
    int32_t s = work.sides[1].frontier_size <= work.sides[2].frontier_size ? 1 : 2;
    // A side at its limit has no room for another word in its rows. The test above guarantees that
    // the other side still has.
    if (work.sides[s].level == half_limit) s = 3 - s;
    const int32_t o = 3 - s;
    SearchSide& side = work.sides[s];
    // Raised before expanding: from here level counts the words of the paths being built, while
    // the paths in the frontier table hold level - 1. BuildLadder relies on this.
    side.level += 1;
    work.new_count = 0;
    const size_t expanded_length = static_cast<size_t>(side.level - 1) * length;

    const int32_t open_paths = side.frontier_size;
    for (int32_t row = 1; row <= open_paths; ++row) {
      const char* path = tables.Row(frontier_table, s, row);
      const WordField head = WordOf(path, word_length);
      if (work.by_position) {
        CollectKnownNeighbours(work, head, word_length, dictionary, dictionary_count);
      } else {
        CollectNeighbours(work, head, word_length, dictionary, dictionary_count);
      }
      if (work.no_breakout) return NoLadder(LadderKind::kNoBreakout, s);
      const int32_t left = DropVisited(work, work.candidate_count, s);
      if (left == 0) continue;
      for (int32_t k = 0; k < left; ++k) {
        // The first candidate in order that the other side has visited ends the search, so
        // candidate order decides the ladder.
        if (CandidateVisited(work, k, o)) {
          const MeetingPlace place = LocateMeeting(work, work.candidates[k], o, tables);
          LadderAnswer answer;
          answer.kind = LadderKind::kFound;
          BuildLadder(work, s, row, work.candidates[k], o, place, tables, answer.word_count,
                      answer.ladder);
          return answer;
        }
      }
      // Checked with marks too, where nothing would overflow, so both ways stop at the same point.
      if (side.visited_count + left > work.visited_capacity) StopInternalError(kStopVisitedFull);
      RecordVisited(work, s, left);
      side.peak_visited = side.visited_count;
      for (int32_t k = 0; k < left; ++k) {
        work.new_count += 1;
        // The last row is never used: with a capacity of 100, the 100th path stops the program.
        if (work.new_count == frontier_capacity) StopInternalError(kStopFrontierFull);
        char* built = tables.Row(next_table, s, work.new_count);
        std::memcpy(built, work.candidates[k].letters, length);
        // The new word goes in front of the old path: "cot" reached from "cogdog" becomes
        // "cotcogdog", the root staying last.
        std::memcpy(built + length, path, expanded_length);
      }
    }
    // With no open path left, this side can never reach the other.
    if (work.new_count == 0) return NoLadder(LadderKind::kNothingNew, s);
    work.peak_new_count = std::max(work.peak_new_count, work.new_count);
    // LocateMeeting and the next expansion read the frontier table only.
    for (int32_t row = 1; row <= work.new_count; ++row) {
      std::memcpy(tables.Row(frontier_table, s, row), tables.Row(next_table, s, row),
                  expanded_length + length);
    }
    side.frontier_size = work.new_count;
  }
}

SearchPeaks LastSearchPeaks(const SearchWorkspace& workspace) {
  // Without search storage there are no peaks to report.
  if (!workspace.work) return SearchPeaks{0, 0, 0};
  const SearchWork& work = *workspace.work;
  return SearchPeaks{work.sides[1].peak_visited, work.sides[2].peak_visited, work.peak_new_count};
}

}  // namespace lockup
