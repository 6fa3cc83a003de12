/*
 * Groups words that agree in all places but one, or that hold the same letters in any order, and
 * searches for ladders between them. BuildWordGraph comes first and keeps the words ascending,
 * which the binary search in FindGraphWord needs. The searches take the word states from the
 * caller and share the arrays of one GraphSearchWork, so a result left there lasts only until the
 * next search. DisjointLadders counts ladders as a maximum flow, and SmallestCut reads the flow
 * and the reach marks it leaves behind.
 */
#include "computer/word_graph.h"

#include <algorithm>
#include <cstring>

namespace lockup {

namespace {

uint32_t LetterCode(char letter) {
  return static_cast<uint32_t>(letter - 'a' + 1);  // 1 to 26; 0 stands for "any letter"
}

// The word's letters packed five bits each, the one at `skipped` left out
// (skipped = word_length: none left out, letters sorted first).
uint32_t GroupKey(const PoolEntry& word, int32_t word_length, int32_t skipped) {
  char letters[kGraphLongestWord];
  const int32_t length = std::clamp(word_length, 0, kGraphLongestWord);
  std::memcpy(letters, word.letters, static_cast<size_t>(length));
  if (skipped == length) {
    // At most five letters: sorted by insertion (std::sort here sets off a
    // false -Warray-bounds in GCC 12 at -O3).
    for (int32_t k = 1; k < length; ++k) {
      for (int32_t j = k; j > 0 && letters[j - 1] > letters[j]; --j) {
        std::swap(letters[j - 1], letters[j]);
      }
    }
  }
  uint32_t key = 0;
  // Five letters fill 25 of the 32 bits. With place 1 skipped, cat and cot both give 3, 0, 20,
  // which is 3 * 1024 + 20 = 3092. In the sorted kind no k equals `skipped`, so cat and act both
  // pack as 1, 3, 20.
  for (int32_t k = 0; k < length; ++k) {
    key = (key << 5) | (k == skipped ? 0u : LetterCode(letters[k]));
  }
  return key;
}

// Letters outside a to z would not fit the five-bit codes. Equal neighbours are refused along with
// descending ones, so each word has one index.
bool IsListOfLetters(WordListView list, int32_t count, int32_t word_length) {
  const char* previous = nullptr;
  for (int32_t k = 0; k < count; ++k) {
    const char* entry = list.first_entry + k * list.entry_width;
    for (int32_t i = 0; i < word_length; ++i) {
      if (entry[i] < 'a' || entry[i] > 'z') return false;
    }
    if (previous != nullptr &&
        std::memcmp(previous, entry, static_cast<size_t>(word_length)) >= 0) {
      return false;
    }
    previous = entry;
  }
  return true;
}

// Each word is split into an entry and an exit, so that a limit on the word becomes a limit on the
// step between them. Word 7 has halves 14 and 15; half / 2 gives the word back, and an even half
// is the entry.
int32_t InHalf(int32_t w) {
  return 2 * w;
}
int32_t OutHalf(int32_t w) {
  return 2 * w + 1;
}

// Units on the link u -> v, and the slot that holds them (-1 when none).
int32_t FlowSlot(const GraphSearchWork& work, int32_t u, int32_t v) {
  for (int32_t k = 0; k < work.flow_in_count[v]; ++k) {
    if (work.flow_in_from[v][k] == u) return k;
  }
  return -1;
}

// One unit less into v through its slot `slot`; the slot goes when empty.
void DropFlowUnit(GraphSearchWork& work, int32_t v, int32_t slot) {
  if (--work.flow_in_units[v][slot] > 0) return;
  // The last slot moves into the hole, so slot numbers found earlier for v may no longer hold.
  const int32_t last = --work.flow_in_count[v];
  work.flow_in_from[v][slot] = work.flow_in_from[v][last];
  work.flow_in_units[v][slot] = work.flow_in_units[v][last];
}

// One more unit from u to v; false when the table has no room (cannot happen
// below kCutCountLimit augmentations: each adds at most one link into v).
bool AddFlowUnit(GraphSearchWork& work, int32_t u, int32_t v) {
  // A unit already running from v to u is cancelled instead of adding one the other way. The net
  // flow is the same, and no link carries units in both directions.
  const int32_t back = FlowSlot(work, v, u);
  if (back >= 0) {
    DropFlowUnit(work, u, back);
    return true;
  }
  const int32_t slot = FlowSlot(work, u, v);
  if (slot >= 0) {
    ++work.flow_in_units[v][slot];
    return true;
  }
  if (work.flow_in_count[v] >= kCutCountLimit) return false;
  const int32_t k = work.flow_in_count[v]++;
  work.flow_in_from[v][k] = static_cast<uint16_t>(u);
  work.flow_in_units[v][k] = 1;
  return true;
}

// Breadth-first over the residual graph of the split words, from out(from)
// to in(to). Marks what it reached in work.seen.
bool FindAugmentingPath(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                        GraphSearchWork& work) {
  const int32_t halves = 2 * graph.word_count;
  std::fill(work.seen, work.seen + halves, uint8_t{0});
  int32_t head = 0;
  int32_t tail = 0;
  const auto reach = [&](int32_t half, int32_t parent) {
    if (work.seen[half] != 0) return;
    work.seen[half] = 1;
    work.parent[half] = parent;
    work.half_queue[tail++] = half;
  };
  // The search leaves from the exit of `from` and ends at the entry of `to`, so the limit of one
  // unit per open word never applies to either end. The parent -1 is where Augment stops.
  reach(OutHalf(from), -1);
  work.seen[InHalf(from)] = 1;  // nothing flows back into the start
  while (head < tail) {
    const int32_t half = work.half_queue[head++];
    const int32_t w = half / 2;
    if (half == InHalf(to)) return true;
    if (half % 2 == 0) {
      // in(w): through the word while it has room, or back along a link that
      // carries flow into it.
      if (state[w] == kWordSaved || work.flow[w] == 0) reach(OutHalf(w), half);
      // Going back along a link takes a unit off it, which lets a later path reroute a ladder
      // chosen earlier.
      for (int32_t k = 0; k < work.flow_in_count[w]; ++k) {
        reach(OutHalf(work.flow_in_from[w][k]), half);
      }
    } else {
      ForEachNeighbour(graph, w, [&](int32_t v) {
        if (state[v] != kWordGone) reach(InHalf(v), half);
      });
      if (work.flow[w] > 0 && w != from) reach(InHalf(w), half);
    }
  }
  return false;
}

// Walks the parents from in(to) back to out(from) and moves one unit along each step. On false the
// steps already taken stay changed, so the flow must not be built on further.
bool Augment(GraphSearchWork& work, int32_t to) {
  int32_t half = InHalf(to);
  while (work.parent[half] >= 0) {
    const int32_t previous = work.parent[half];
    const int32_t w = half / 2;
    const int32_t u = previous / 2;
    if (u == w) {
      if (half % 2 == 1) {
        ++work.flow[w];  // in -> out: through the word
      } else {
        --work.flow[w];  // out -> in: undoing it
      }
    } else if (half % 2 == 0) {
      if (!AddFlowUnit(work, u, w)) return false;  // out(u) -> in(w): along the link
    } else {
      const int32_t slot = FlowSlot(work, w, u);  // in(u) -> out(w): back along w -> u
      if (slot < 0) return false;
      DropFlowUnit(work, u, slot);
    }
    half = previous;
  }
  return true;
}

}  // namespace

bool BuildWordGraph(WordGraph& graph, WordListView list, int32_t count, int32_t word_length) {
  // Cleared before the checks, so a refused list leaves an empty graph in which FindGraphWord
  // finds nothing.
  graph.word_length = 0;
  graph.word_count = 0;
  graph.kinds = 0;
  graph.listed = false;
  if (word_length < 1 || word_length > kGraphLongestWord || count < 0 ||
      count > kGraphWordCapacity || !IsListOfLetters(list, count, word_length)) {
    return false;
  }
  graph.word_length = word_length;
  graph.word_count = count;
  // One kind for each place left out, and a last one for the sorted letters: four-letter words
  // have five kinds.
  graph.kinds = word_length + 1;
  for (int32_t w = 0; w < count; ++w) {
    std::memset(graph.words[w].letters, ' ', kPoolEntryWidth);
    std::memcpy(graph.words[w].letters, list.first_entry + w * list.entry_width,
                static_cast<size_t>(word_length));
  }
  for (int32_t g = 0; g < graph.kinds; ++g) {
    for (int32_t w = 0; w < count; ++w) {
      // The keys table is reused by every kind, so it is valid only until the next g.
      graph.keys[w] = GroupKey(graph.words[w], word_length, g);
      graph.order[g][w] = static_cast<uint16_t>(w);
    }
    uint16_t* order = graph.order[g];
    const uint32_t* keys = graph.keys;
    // Equal keys fall back on the index, which makes the order the same on every build.
    std::sort(order, order + count, [keys](uint16_t a, uint16_t b) {
      return keys[a] != keys[b] ? keys[a] < keys[b] : a < b;
    });
    // Equal keys now stand side by side, and every word of a run gets the run's first place and
    // size. Keys 5, 5, 9 give the first two words place 0 and size 2, and the third place 2 and
    // size 1.
    for (int32_t first = 0; first < count;) {
      int32_t end = first + 1;
      while (end < count && keys[order[end]] == keys[order[first]]) ++end;
      for (int32_t k = first; k < end; ++k) {
        graph.group_first[g][order[k]] = static_cast<uint16_t>(first);
        graph.group_size[g][order[k]] = static_cast<uint16_t>(end - first);
      }
      first = end;
    }
  }
  // The links listed, when they fit.
  graph.listed = false;
  int32_t links = 0;
  for (int32_t w = 0; w < count; ++w) {
    graph.link_first[w] = links;
    bool fits = true;
    // The return inside leaves only this one call, not the walk over the neighbours, so `fits`
    // carries the news out.
    ForEachNeighbour(graph, w, [&](int32_t v) {
      if (links >= kGraphLinkCapacity) {
        fits = false;
        return;
      }
      graph.links[links++] = static_cast<uint16_t>(v);
    });
    if (!fits) return true;  // the groups serve
  }
  // The end mark closes the last word's range: the links of w run from link_first[w] up to
  // link_first[w + 1]. Only after it is written is the table declared listed.
  graph.link_first[count] = links;
  graph.listed = true;
  return true;
}

// Compares with memcmp, the same order the build checked. `letters` must hold at least word_length
// characters. An empty graph gives -1 at once.
int32_t FindGraphWord(const WordGraph& graph, const char* letters) {
  const size_t length = static_cast<size_t>(graph.word_length);
  int32_t low = 0;
  int32_t high = graph.word_count - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int order = std::memcmp(graph.words[middle].letters, letters, length);
    if (order == 0) return middle;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return -1;
}

// Breadth-first, so the first ladder found is a shortest one. The result counts words with both
// ends included, and 0 means there is none within most_words.
int32_t LadderWords(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                    int32_t most_words, bool saved_only, GraphSearchWork& work) {
  const int32_t count = graph.word_count;
  if (from < 0 || to < 0 || from >= count || to >= count) return 0;
  const auto usable = [&](int32_t w) {
    return saved_only ? state[w] == kWordSaved : state[w] != kWordGone;
  };
  if (!usable(from) || !usable(to) || most_words < 1) return 0;
  if (from == to) return 1;
  std::fill(work.distance, work.distance + count, kUnreachable);
  int32_t head = 0;
  int32_t tail = 0;
  work.distance[from] = 1;
  work.queue[tail++] = from;
  while (head < tail) {
    const int32_t w = work.queue[head++];
    const int16_t next = static_cast<int16_t>(work.distance[w] + 1);
    // Words leave the queue in order of distance, so once one is too far the rest are too. With
    // most_words 3, a word at distance 3 would lead to a fourth and the search ends.
    if (next > most_words) break;
    bool found = false;
    ForEachNeighbour(graph, w, [&](int32_t v) {
      if (found || !usable(v) || work.distance[v] != kUnreachable) return;
      work.distance[v] = next;
      if (v == to) found = true;
      work.queue[tail++] = v;
    });
    if (found) return next;
  }
  return 0;
}

namespace {

// Entering an open word costs 1 and a saved word 0, and `from` is charged as well. Over saved,
// open, saved, open words the costs are 0, 1, 1, 2.
int32_t OpenWordsWalk(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                      bool stop_at_to, int16_t* cost, GraphSearchWork& work) {
  const int32_t count = graph.word_count;
  std::fill(cost, cost + count, kUnreachable);
  if (from < 0 || from >= count || state[from] == kWordGone) return kUnreachable;
  // Level by level: every word of cost c is settled (through words that cost
  // nothing) before any word of cost c + 1. A word enters each level's list
  // at most once, so the lists never hold more than the words.
  int32_t* level = work.queue;
  int32_t* next_level = work.next_queue;
  int32_t level_size = 0;
  int32_t next_size = 0;
  cost[from] = state[from] == kWordOpen ? 1 : 0;
  level[level_size++] = from;
  const bool has_to = to >= 0 && to < count;
  for (int16_t c = cost[from]; level_size > 0; ++c) {
    // Nothing of this level or later can make `to` cheaper than c.
    if (stop_at_to && has_to && cost[to] <= c) break;
    // The list grows while it is read: saved words reached from this level cost nothing more, join
    // it at the end and are handled in the same pass.
    for (int32_t k = 0; k < level_size; ++k) {
      const int32_t w = level[k];
      if (cost[w] != c) continue;  // reached more cheaply since
      ForEachNeighbour(graph, w, [&](int32_t v) {
        if (state[v] == kWordGone) return;
        const int16_t through = static_cast<int16_t>(c + (state[v] == kWordOpen ? 1 : 0));
        if (through >= cost[v]) return;
        const bool was_next = cost[v] == c + 1;
        cost[v] = through;
        if (through == c) {
          if (level_size < kGraphWordCapacity) level[level_size++] = v;
        } else if (!was_next && next_size < kGraphWordCapacity) {
          next_level[next_size++] = v;
        }
      });
    }
    std::swap(level, next_level);
    level_size = next_size;
    next_size = 0;
  }
  return has_to ? cost[to] : kUnreachable;
}

}  // namespace

int32_t OpenWordsFrom(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                      int16_t* cost, GraphSearchWork& work) {
  return OpenWordsWalk(graph, state, from, to, false, cost, work);
}

// Stops as soon as the cost of `to` is settled. Other entries of `cost` may then be unreached or
// still too high; use OpenWordsFrom when the whole table is needed.
int32_t OpenWordsTo(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                    int16_t* cost, GraphSearchWork& work) {
  return OpenWordsWalk(graph, state, from, to, true, cost, work);
}

// The ladders share no open word between the ends, though they may share saved ones. A result
// below `most` is also the fewest deletions that part the two words. If they are direct neighbours
// no deletion can, and the count runs up to `most`.
int32_t DisjointLadders(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                        int32_t most, GraphSearchWork& work) {
  const int32_t count = graph.word_count;
  if (from < 0 || to < 0 || from >= count || to >= count || state[from] == kWordGone ||
      state[to] == kWordGone) {
    return 0;
  }
  // The flow table has kCutCountLimit slots for each word, and one augmentation may take a new
  // slot, so the number of rounds must not exceed that.
  most = std::min(most, kCutCountLimit);
  std::fill(work.flow, work.flow + count, uint8_t{0});
  std::fill(work.flow_in_count, work.flow_in_count + count, uint8_t{0});
  int32_t units = 0;
  while (units < most) {
    if (!FindAugmentingPath(graph, state, from, to, work)) break;
    if (!Augment(work, to)) return most;  // cannot happen; counts as safe
    ++units;
  }
  return units;
}

int32_t SmallestCut(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                    int32_t* cut_words, int32_t& cut_count, uint8_t* carries_flow,
                    GraphSearchWork& work) {
  const int32_t count = graph.word_count;
  cut_count = 0;
  std::fill(carries_flow, carries_flow + count, uint8_t{0});
  if (from < 0 || to < 0 || from >= count || to >= count || state[from] == kWordGone ||
      state[to] == kWordGone) {
    return 0;
  }
  const int32_t units = DisjointLadders(graph, state, from, to, kCutCountLimit, work);
  for (int32_t w = 0; w < count; ++w) {
    if (state[w] == kWordOpen && work.flow[w] > 0) carries_flow[w] = 1;
  }
  // At the limit the last search still got through, so its marks show no cut, and cut_count stays
  // 0.
  if (units == kCutCountLimit) return units;
  // The last search reached one side of a smallest cut: its words are those
  // entered but not passed through.
  for (int32_t w = 0; w < count; ++w) {
    if (state[w] == kWordOpen && work.seen[InHalf(w)] != 0 && work.seen[OutHalf(w)] == 0 &&
        cut_count < kCutCountLimit) {
      cut_words[cut_count++] = w;
    }
  }
  return units;
}

// An `extra` of -1 matches no word, and an extra word that is gone is still refused. Returns the
// number of words marked.
int32_t MarkSavedRegion(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t extra,
                        uint8_t* mark, GraphSearchWork& work) {
  const int32_t count = graph.word_count;
  std::fill(mark, mark + count, uint8_t{0});
  if (from < 0 || from >= count) return 0;
  const auto free = [&](int32_t w) { return state[w] == kWordSaved || w == extra; };
  int32_t head = 0;
  int32_t tail = 0;
  // `from` is marked whatever its state, so a start or target not yet saved still has a region of
  // at least itself.
  mark[from] = 1;
  work.queue[tail++] = from;
  while (head < tail) {
    const int32_t w = work.queue[head++];
    ForEachNeighbour(graph, w, [&](int32_t v) {
      if (mark[v] != 0 || !free(v) || state[v] == kWordGone) return;
      mark[v] = 1;
      work.queue[tail++] = v;
    });
  }
  return tail;
}

// Counts the open words that touch both regions, each of which would join them if saved. Counting
// stops at `most`, so a result equal to it means that many or more.
int32_t CountBridges(const WordGraph& graph, const uint8_t* state, const uint8_t* from_region,
                     const uint8_t* to_region, int32_t skip, int32_t most, int32_t& first,
                     GraphSearchWork& work) {
  const int32_t count = graph.word_count;
  first = -1;
  std::fill(work.seen, work.seen + count, uint8_t{0});
  int32_t found = 0;
  for (int32_t u = 0; u < count && found < most; ++u) {
    if (from_region[u] == 0) continue;
    // The regions already meet, so no save is needed; `first` may still be -1 here.
    if (to_region[u] != 0) return most;
    ForEachNeighbour(graph, u, [&](int32_t v) {
      if (found >= most || v == skip || state[v] != kWordOpen || work.seen[v] != 0) return;
      // Marked before the test, so a word next to several words of the region is examined and
      // counted once. Here work.seen is indexed by word, not by half as in the flow search.
      work.seen[v] = 1;
      bool touches = false;
      ForEachNeighbour(graph, v, [&](int32_t t) { touches = touches || to_region[t] != 0; });
      if (!touches) return;
      if (found == 0) first = v;
      ++found;
    });
  }
  return found;
}

}  // namespace lockup
