// The word graph a computer player reasons over: the dictionary's words as
// nodes, a link wherever one word follows from another by one move (one
// letter changed in place, or all letters rearranged), and the measures of a
// player's position on it: how many more saves a winning claim needs, and how
// few deletions would cut him off.
//
// The links are kept as groups rather than edge lists: for each letter
// position, the words that agree everywhere else; and the anagram classes.
// Two words are linked exactly when they share a group, so a word's
// neighbours are its group mates, and the tables have a fixed size whatever
// the dictionary. Which words are still in play, and which are saved, comes
// with each question as a table of word states.
#pragma once

#include <cstdint>

#include "words/word_types.h"

namespace lockup {

constexpr int32_t kGraphWordCapacity = kWordListCapacity;
constexpr int32_t kGraphLongestWord = 5;
constexpr int32_t kGraphGroupKinds = kGraphLongestWord + 1;  // positions, then anagrams
// Cuts are counted up to this many words: a player that needs more
// deletions than this to be cut off is as safe as can matter.
constexpr int32_t kCutCountLimit = 4;
constexpr int16_t kUnreachable = 30000;
// Room for the links listed word by word, which the searches walk fastest;
// a dictionary with more links is walked through its groups instead.
constexpr int32_t kGraphLinkCapacity = 1 << 19;

// A word's state in the position asked about.
enum WordState : uint8_t {
  kWordGone = 0,   // deleted (or never offered)
  kWordOpen = 1,   // in play, not saved: may be saved or deleted
  kWordSaved = 2,  // saved, start word or target: free on a claim, never deleted
};

struct WordGraph {
  int32_t word_length = 0;
  int32_t word_count = 0;
  int32_t kinds = 0;  // word_length + 1 group kinds
  PoolEntry words[kGraphWordCapacity];
  // For kind g, order[g] lists the words group by group; word w's group is
  // order[g][group_first[g][w]] onwards, group_size[g][w] words, w among them.
  uint16_t order[kGraphGroupKinds][kGraphWordCapacity];
  uint16_t group_first[kGraphGroupKinds][kGraphWordCapacity];
  uint16_t group_size[kGraphGroupKinds][kGraphWordCapacity];
  uint32_t keys[kGraphWordCapacity];  // scratch of the build
  // The same links listed: word w's are links[link_first[w]] up to
  // links[link_first[w + 1]], when `listed`.
  bool listed = false;
  int32_t link_first[kGraphWordCapacity + 1];
  uint16_t links[kGraphLinkCapacity];
};

// Builds the graph over entries 1 to count of a sorted list of words of
// word_length (3 to 5) letters a to z. Returns false, leaving an empty graph,
// for a list the tables cannot hold.
bool BuildWordGraph(WordGraph& graph, WordListView list, int32_t count, int32_t word_length);

// The index of a word in the graph (0 to word_count - 1), or -1.
int32_t FindGraphWord(const WordGraph& graph, const char* letters);

// Calls visit(v) for every neighbour v of w, whatever its state.
template <typename Visit>
void ForEachNeighbour(const WordGraph& graph, int32_t w, Visit&& visit) {
  if (graph.listed) {
    const int32_t end = graph.link_first[w + 1];
    for (int32_t k = graph.link_first[w]; k < end; ++k) visit(static_cast<int32_t>(graph.links[k]));
    return;
  }
  for (int32_t g = 0; g < graph.kinds; ++g) {
    const uint16_t* group = graph.order[g] + graph.group_first[g][w];
    const int32_t size = graph.group_size[g][w];
    for (int32_t k = 0; k < size; ++k) {
      if (group[k] != w) visit(static_cast<int32_t>(group[k]));
    }
  }
}

// Scratch of the searches below, owned by the caller.
struct GraphSearchWork {
  int32_t queue[kGraphWordCapacity];
  int32_t next_queue[kGraphWordCapacity];
  int16_t distance[kGraphWordCapacity];
  // Maximum flow over the words split in two (in and out).
  uint8_t flow[kGraphWordCapacity];  // units through the word
  // Flow on the links into each word: from whom, how many units.
  uint16_t flow_in_from[kGraphWordCapacity][kCutCountLimit];
  uint8_t flow_in_units[kGraphWordCapacity][kCutCountLimit];
  uint8_t flow_in_count[kGraphWordCapacity];
  int32_t parent[2 * kGraphWordCapacity];  // of each half-word in the path search
  uint8_t seen[2 * kGraphWordCapacity];
  int32_t half_queue[2 * kGraphWordCapacity];
};

// Fewest words from `from` to `to` (both counted) over words not gone, up to
// `most_words`; 0 when there is no such ladder. With `saved_only`, only saved
// words may be used (a win claim's ladder).
int32_t LadderWords(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                    int32_t most_words, bool saved_only, GraphSearchWork& work);

// For every word w, the fewest open words on a ladder from `from` to w, w
// counted when open (saved words cost nothing); kUnreachable where none.
// Returns the value at `to`.
int32_t OpenWordsFrom(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                      int16_t* cost, GraphSearchWork& work);

// The same value at `to` alone, the walk stopping as soon as it is known;
// `cost` is scratch.
int32_t OpenWordsTo(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                    int16_t* cost, GraphSearchWork& work);

// The open-word-disjoint ladders from `from` to `to`, counted up to `most`
// (at most kCutCountLimit): as many deletions are needed to cut them apart.
// The flow found stays in `work` (SmallestCut reads it).
int32_t DisjointLadders(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                        int32_t most, GraphSearchWork& work);

// The fewest open words whose deletion separates `from` and `to` (saved
// words cannot be deleted), counted up to kCutCountLimit: a result of
// kCutCountLimit means that many or more, or no cut at all (a ladder of saved
// words). Below the limit, the words of one smallest cut go to cut_words and
// their number to cut_count; `carries_flow[w]` is set to 1 for each open word
// on the disjoint ladders found (only those words can change the result when
// deleted or saved), 0 for the rest.
int32_t SmallestCut(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t to,
                    int32_t* cut_words, int32_t& cut_count, uint8_t* carries_flow,
                    GraphSearchWork& work);

// Marks (mark[w] = 1, the rest 0) the words a ladder can reach from `from`
// over saved words only, `extra` (-1 for none) taken as saved too. Returns
// how many.
int32_t MarkSavedRegion(const WordGraph& graph, const uint8_t* state, int32_t from, int32_t extra,
                        uint8_t* mark, GraphSearchWork& work);

// The open words other than `skip` that touch both marked regions (each one,
// saved, would join them), counted up to `most`; the first goes to `first`.
// Regions that already meet count as `most`.
int32_t CountBridges(const WordGraph& graph, const uint8_t* state, const uint8_t* from_region,
                     const uint8_t* to_region, int32_t skip, int32_t most, int32_t& first,
                     GraphSearchWork& work);

}  // namespace lockup
