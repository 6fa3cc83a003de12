// The word graph and its measures against small lists worked out by hand.
//
// The list: act cab cat cog cot dog dot hat zap. From cat: act (anagram),
// cab, cot and hat (one letter each); cot leads on to cog and dot, both to
// dog. So every ladder from cat to dog runs through cot, and then through
// cog or dot; zap has no neighbour at all.
#include "computer/word_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace lockup {
namespace {

struct GraphFixture {
  WordGraph graph;
  GraphSearchWork work;
  uint8_t state[kGraphWordCapacity];
  int16_t cost[kGraphWordCapacity];
  uint8_t flow[kGraphWordCapacity];
  int32_t cut[kCutCountLimit];
};

class WordGraphTest : public ::testing::Test {
 protected:
  void Build(const std::vector<std::string>& words, int32_t word_length) {
    entries_.assign(words.size(), PoolEntry{});
    for (size_t k = 0; k < words.size(); ++k) {
      std::memset(entries_[k].letters, ' ', kPoolEntryWidth);
      std::memcpy(entries_[k].letters, words[k].data(), words[k].size());
    }
    ASSERT_TRUE(BuildWordGraph(f_->graph, ViewOf(entries_.data()),
                               static_cast<int32_t>(words.size()), word_length));
    std::fill(f_->state, f_->state + kGraphWordCapacity, uint8_t{kWordOpen});
  }
  void SetUp() override {
    Build({"act", "cab", "cat", "cog", "cot", "dog", "dot", "hat", "zap"}, 3);
    Set("cat", kWordSaved);
    Set("dog", kWordSaved);
  }
  int32_t At(const char* word) const { return FindGraphWord(f_->graph, word); }
  void Set(const char* word, uint8_t state) { f_->state[At(word)] = state; }

  std::set<std::string> Neighbours(const char* word) const {
    std::set<std::string> found;
    ForEachNeighbour(f_->graph, At(word),
                     [&](int32_t v) { found.insert(std::string(f_->graph.words[v].letters, 3)); });
    return found;
  }
  int32_t SavesNeeded() {
    return OpenWordsFrom(f_->graph, f_->state, At("cat"), At("dog"), f_->cost, f_->work);
  }
  int32_t Cut(std::set<std::string>* words = nullptr) {
    int32_t count = 0;
    const int32_t size =
        SmallestCut(f_->graph, f_->state, At("cat"), At("dog"), f_->cut, count, f_->flow, f_->work);
    if (words != nullptr) {
      for (int32_t k = 0; k < count; ++k)
        words->insert(std::string(f_->graph.words[f_->cut[k]].letters, 3));
    }
    return size;
  }

  std::unique_ptr<GraphFixture> f_ = std::make_unique<GraphFixture>();
  std::vector<PoolEntry> entries_;
};

TEST_F(WordGraphTest, NeighboursAreOneLetterChangesInPlaceAndAnagrams) {
  EXPECT_EQ(Neighbours("cat"), (std::set<std::string>{"act", "cab", "cot", "hat"}));
  EXPECT_EQ(Neighbours("cot"), (std::set<std::string>{"cat", "cog", "dot"}));
  EXPECT_EQ(Neighbours("act"), (std::set<std::string>{"cat"}));
  EXPECT_TRUE(Neighbours("zap").empty());
  EXPECT_EQ(At("cow"), -1);
}

TEST_F(WordGraphTest, RefusesAListOutOfOrderOrNotOfLetters) {
  PoolEntry entries[2] = {{{'d', 'o', 'g', ' ', ' '}}, {{'c', 'a', 't', ' ', ' '}}};
  EXPECT_FALSE(BuildWordGraph(f_->graph, ViewOf(entries), 2, 3));
  PoolEntry odd[1] = {{{'c', '4', 't', ' ', ' '}}};
  EXPECT_FALSE(BuildWordGraph(f_->graph, ViewOf(odd), 1, 3));
  EXPECT_EQ(f_->graph.word_count, 0);
}

TEST_F(WordGraphTest, ShortestLadderCountsWordsWithinTheLimit) {
  EXPECT_EQ(LadderWords(f_->graph, f_->state, At("cat"), At("dog"), 60, false, f_->work), 4);
  EXPECT_EQ(LadderWords(f_->graph, f_->state, At("cat"), At("dog"), 3, false, f_->work), 0);
  EXPECT_EQ(LadderWords(f_->graph, f_->state, At("cat"), At("zap"), 60, false, f_->work), 0);
  // Over saved words only: cot, then cog, make the claim's ladder.
  EXPECT_EQ(LadderWords(f_->graph, f_->state, At("cat"), At("dog"), 60, true, f_->work), 0);
  Set("cot", kWordSaved);
  Set("cog", kWordSaved);
  EXPECT_EQ(LadderWords(f_->graph, f_->state, At("cat"), At("dog"), 60, true, f_->work), 4);
  Set("cot", kWordGone);
  EXPECT_EQ(LadderWords(f_->graph, f_->state, At("cat"), At("dog"), 60, false, f_->work), 0);
}

TEST_F(WordGraphTest, SavesNeededCountOnlyOpenWords) {
  struct Case {
    std::vector<const char*> saved, gone;
    int32_t needed;
  };
  const Case cases[] = {
      {{}, {}, 2},                  // cot and cog (or dot)
      {{"cot"}, {}, 1},             // one of cog and dot
      {{"cog"}, {}, 1},             // cot alone
      {{"cot", "dot"}, {}, 0},      // a claim stands
      {{}, {"cog"}, 2},             // dot instead
      {{}, {"cot"}, kUnreachable},  // cut off
  };
  for (const Case& c : cases) {
    SetUp();
    for (const char* w : c.saved) Set(w, kWordSaved);
    for (const char* w : c.gone) Set(w, kWordGone);
    EXPECT_EQ(SavesNeeded(), c.needed) << c.saved.size() << " saved, " << c.gone.size() << " gone";
  }
  // From the start to each word, the word counted when open.
  SetUp();
  SavesNeeded();
  EXPECT_EQ(f_->cost[At("cot")], 1);
  EXPECT_EQ(f_->cost[At("dot")], 2);
  EXPECT_EQ(f_->cost[At("zap")], kUnreachable);
}

TEST_F(WordGraphTest, SmallestCutFindsTheBottleneckAndItsWords) {
  std::set<std::string> words;
  EXPECT_EQ(Cut(&words), 1);
  EXPECT_EQ(words, (std::set<std::string>{"cot"}));
  EXPECT_EQ(f_->flow[At("cot")], 1);
  EXPECT_EQ(f_->flow[At("hat")], 0);

  // Saved, cot cannot be cut: the two words after it must both go.
  Set("cot", kWordSaved);
  words.clear();
  EXPECT_EQ(Cut(&words), 2);
  EXPECT_EQ(words, (std::set<std::string>{"cog", "dot"}));

  // A ladder of saved words cannot be cut at all.
  Set("cog", kWordSaved);
  EXPECT_EQ(Cut(), kCutCountLimit);

  // Cut off already.
  SetUp();
  Set("cot", kWordGone);
  EXPECT_EQ(Cut(), 0);
}

TEST_F(WordGraphTest, CutsAreCountedUpToTheLimit) {
  // Two letters, from aa to bb: ab and ba link them directly, and ca-cb,
  // da-db, ea-eb, fa-fb are four more disjoint ladders: six in all.
  Build({"aa", "ab", "ba", "bb", "ca", "cb", "da", "db", "ea", "eb", "fa", "fb"}, 2);
  f_->state[At("aa")] = kWordSaved;
  f_->state[At("bb")] = kWordSaved;
  int32_t count = -1;
  EXPECT_EQ(
      SmallestCut(f_->graph, f_->state, At("aa"), At("bb"), f_->cut, count, f_->flow, f_->work),
      kCutCountLimit);
  EXPECT_EQ(count, 0);
  // Words next to each other cannot be separated.
  EXPECT_EQ(
      SmallestCut(f_->graph, f_->state, At("aa"), At("ab"), f_->cut, count, f_->flow, f_->work),
      kCutCountLimit);
}

TEST_F(WordGraphTest, BridgesAreTheOpenWordsThatJoinTheSavedRegions) {
  uint8_t from_region[kGraphWordCapacity];
  uint8_t to_region[kGraphWordCapacity];
  Set("cot", kWordSaved);
  EXPECT_EQ(MarkSavedRegion(f_->graph, f_->state, At("cat"), -1, from_region, f_->work), 2);
  EXPECT_EQ(MarkSavedRegion(f_->graph, f_->state, At("dog"), -1, to_region, f_->work), 1);
  int32_t first = -1;
  EXPECT_EQ(CountBridges(f_->graph, f_->state, from_region, to_region, -1, 5, first, f_->work), 2);
  EXPECT_TRUE(first == At("cog") || first == At("dot"));
  // Taking cog as saved joins the regions: a claim stands.
  MarkSavedRegion(f_->graph, f_->state, At("cat"), At("cog"), from_region, f_->work);
  EXPECT_NE(from_region[At("dog")], 0);
  EXPECT_EQ(
      CountBridges(f_->graph, f_->state, from_region, to_region, At("cog"), 5, first, f_->work), 5);
}

}  // namespace
}  // namespace lockup
