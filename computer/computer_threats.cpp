#include "computer/computer_threats.h"

#include <algorithm>
#include <cstring>

#include "computer/computer_tactics.h"

namespace lockup {

namespace {

// The open words next to the saved words reached from the start or from
// the target: every threat is one of them (the word saved joins one region,
// the word left to save joins the other).
int32_t ThreatCandidates(ComputerWorkspace& work, const uint8_t* state, int32_t target,
                         int32_t* moves, int32_t capacity) {
  const WordGraph& graph = work.graph;
  const int32_t count = graph.word_count;
  uint8_t* listed = work.threats.listed;
  std::fill(listed, listed + count, uint8_t{0});
  MarkSavedRegion(graph, state, work.start, -1, work.region_from, work.search);
  MarkSavedRegion(graph, state, target, -1, work.region_to, work.search);
  int32_t found = 0;
  for (int32_t u = 0; u < count && found < capacity; ++u) {
    if (work.region_from[u] == 0 && work.region_to[u] == 0) continue;
    ForEachNeighbour(graph, u, [&](int32_t v) {
      if (found >= capacity || state[v] != kWordOpen || listed[v] != 0) return;
      listed[v] = 1;
      moves[found++] = v;
    });
  }
  return found;
}

struct ThreatSearch {
  ComputerWorkspace& work;
  ThreatScratch& scratch;
  int32_t target;
  int32_t rival_target;
  int32_t budget;
};

// Saving x leaves the rival needing two saves or more.
bool RivalStaysFar(ThreatSearch& search, const uint8_t* state, int32_t x) {
  int32_t first = -1;
  return ClaimingWords(search.work, state, search.rival_target, x, 1, first) == 0;
}

// After saving x the rival cannot cut the player off with one deletion.
bool SurvivesOneDeletion(ThreatSearch& search, uint8_t* state, int32_t x) {
  const uint8_t held = state[x];
  state[x] = kWordSaved;
  const int32_t ladders = DisjointLadders(search.work.graph, state, search.work.start,
                                          search.target, 2, search.work.search);
  state[x] = held;
  return ladders >= 2;
}

// A winning first save from scratch.state[depth], or -1.
int32_t SearchThreats(ThreatSearch& search, int32_t depth, int32_t most_depth) {
  if (search.budget <= 0) return -1;
  --search.budget;
  ComputerWorkspace& work = search.work;
  uint8_t* state = search.scratch.state[depth];
  int32_t* moves = search.scratch.moves[depth];
  const int32_t found = ThreatCandidates(work, state, search.target, moves, kThreatBreadth);
  // Forks first: a save that leaves two claiming words wins outright.
  int32_t kept = 0;
  int32_t blocks[kThreatBreadth] = {};
  for (int32_t k = 0; k < found; ++k) {
    const int32_t x = moves[k];
    int32_t claiming = -1;
    const int32_t claims = ClaimingWords(work, state, search.target, x, 2, claiming);
    if (claims == 0 || !RivalStaysFar(search, state, x)) continue;
    if (claims >= 2) return x;
    moves[kept] = x;
    blocks[kept++] = claiming;
  }
  if (depth + 1 >= most_depth) return -1;
  for (int32_t k = 0; k < kept && search.budget > 0; ++k) {
    const int32_t x = moves[k];
    if (!SurvivesOneDeletion(search, state, x)) continue;
    uint8_t* next = search.scratch.state[depth + 1];
    std::memcpy(next, state, static_cast<size_t>(work.graph.word_count));
    next[x] = kWordSaved;
    next[blocks[k]] = kWordGone;  // the rival's one answer
    if (SearchThreats(search, depth + 1, most_depth) >= 0) return x;
  }
  return -1;
}

}  // namespace

int32_t WinningThreat(ComputerWorkspace& work, const uint8_t* state, int32_t target,
                      int32_t rival_target, int32_t saves_left) {
  const int32_t most_depth = std::min(kThreatDepth, saves_left);
  if (most_depth <= 0 || target < 0 || rival_target < 0) return -1;
  ThreatScratch& scratch = work.threats;
  std::memcpy(scratch.state[0], state, static_cast<size_t>(work.graph.word_count));
  ThreatSearch search{work, scratch, target, rival_target, kThreatSearchBudget};
  return SearchThreats(search, 0, most_depth);
}

}  // namespace lockup
