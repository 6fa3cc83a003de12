/*
 * Finds a save after which a player has more single words that complete his ladder than the rivals
 * can delete. ForkingSave picks candidates from the measures, then ClaimingWords counts on the
 * graph with the candidate treated as saved. The measures must match the state passed in, and each
 * count overwrites the regions in work.
 */
#include "computer/computer_tactics.h"

namespace lockup {

int32_t ClaimingWords(ComputerWorkspace& work, const uint8_t* state, int32_t target, int32_t extra,
                      int32_t most, int32_t& first) {
  first = -1;
  MarkSavedRegion(work.graph, state, work.start, extra, work.region_from, work.search);
  // Start and target are already joined, so the count is full and first stays -1.
  if (work.region_from[target] != 0) return most;
  MarkSavedRegion(work.graph, state, target, extra, work.region_to, work.search);
  return CountBridges(work.graph, state, work.region_from, work.region_to, extra, most, first,
                      work.search);
}

namespace {

// Whether saving the word leaves one of the rivals needing one save or none.
bool HelpsARival(const PlayerMeasure* const* rivals, int32_t rival_count, int32_t word) {
  for (int32_t k = 0; k < rival_count; ++k) {
    const PlayerMeasure& rival = *rivals[k];
    // Both distances include the word itself, hence the 2: with 1 and 2, one save remains.
    if (rival.from_start[word] < kUnreachable && rival.to_target[word] < kUnreachable &&
        rival.from_start[word] + rival.to_target[word] - 2 <= 1) {
      return true;
    }
  }
  return false;
}

}  // namespace

int32_t ForkingSave(ComputerWorkspace& work, const uint8_t* state, const PlayerMeasure& measure,
                    int32_t blockers, const PlayerMeasure* const* rivals, int32_t rival_count) {
  if (measure.saves_needed != 2) return -1;
  for (int32_t x = 0; x < work.graph.word_count; ++x) {
    if (state[x] != kWordOpen || measure.from_start[x] >= kUnreachable ||
        measure.to_target[x] >= kUnreachable ||
        measure.from_start[x] + measure.to_target[x] - 2 != 1) {
      continue;
    }
    if (HelpsARival(rivals, rival_count, x)) continue;
    int32_t first = -1;
    // Counting to blockers + 1 settles it: two blockers require three claiming words.
    if (ClaimingWords(work, state, measure.target, x, blockers + 1, first) > blockers) return x;
  }
  return -1;
}

}  // namespace lockup
