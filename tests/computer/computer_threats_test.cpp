// Threat sequences in small positions worked out by hand.
//
// The three-letter list: from aaa, Ann's target bbb is two saves away
// through aab and then abb or bab. Saving aab leaves both abb and bab
// claiming words: a fork no single deletion stops. Bob's target decides
// whether the fork is sound: qqq lies apart (aaa qaa qqa qqq, two saves);
// abc hangs off abb (aaa aab abb abc), so saving aab brings Bob to one save
// and he would claim first.
#include "computer/computer_threats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "computer/computer_tactics.h"
#include "computer/position_reading.h"
#include "game/position_for_computer.h"
#include "tests/support/turn_scenarios.h"

namespace lockup::testing {
namespace {

ComputerWorkspace& Workspace() {
  static auto work = std::make_unique<ComputerWorkspace>();
  return *work;
}

// Bob's target qqq (apart) or abc (beside Ann's ladder).
std::unique_ptr<GameState> ForkGame(bool beside) {
  if (beside) {
    return GameReadyForTurns(3, {"aaa", "aab", "abb", "abc", "bab", "bbb"}, "aaa",
                             {{"Ann", "bbb"}, {"Bob", "abc"}});
  }
  return GameReadyForTurns(3, {"aaa", "aab", "abb", "bab", "bbb", "qaa", "qqa", "qqq"}, "aaa",
                           {{"Ann", "bbb"}, {"Bob", "qqq"}});
}

struct ThreatCase {
  bool beside;
  int32_t saves_left;
  const char* expected;  // the first save of a winning sequence, "" for none
};

TEST(ComputerThreatsTest, FindsTheForkOnlyWhenItWinsAndTheListsTakeIt) {
  const ThreatCase cases[] = {
      {false, 6, "aab"},  // the fork
      {false, 0, ""},     // no room for another save
      // Saving aab brings Bob to one save; saving abb or bab threatens once,
      // but Bob's block (aab) would cut Ann off.
      {true, 6, ""},
  };
  for (const ThreatCase& c : cases) {
    auto game = ForkGame(c.beside);
    ComputerWorkspace& work = Workspace();
    ASSERT_TRUE(ReadPosition(PositionForComputer(*game), work));
    ASSERT_EQ(work.measures[1].saves_needed, 2);
    ASSERT_GE(work.measures[2].saves_needed, 2);
    const int32_t word = WinningThreat(work, work.state, work.measures[1].target,
                                       work.measures[2].target, c.saves_left);
    const std::string found = word < 0 ? "" : std::string(work.graph.words[word].letters, 3);
    EXPECT_EQ(found, c.expected) << c.beside << " " << c.saves_left;
  }
}

// Two forcing threats before the fork, more than one look ahead sees. From
// aaa, Ann's only threat is aab (claiming word abb; Bob must delete it).
// Then acb threatens bcb (or cbb threatens cab), and after that block one
// more save leaves two claiming words (cbb: ccb and cab; or acb: bcb and
// ccb). Each threat the search names is answered by Bob's one block, and
// the position after it searched again, until the fork.
TEST(ComputerThreatsTest, ASequenceFoundHoldsWhenEveryBlockIsPlayed) {
  auto game = GameReadyForTurns(
      3, {"aaa", "aab", "abb", "acb", "bbb", "bcb", "cab", "cbb", "ccb", "qaa", "qqa", "qqq"},
      "aaa", {{"Ann", "bbb"}, {"Bob", "qqq"}});
  ComputerWorkspace& work = Workspace();
  ASSERT_TRUE(ReadPosition(PositionForComputer(*game), work));
  ASSERT_EQ(work.measures[1].saves_needed, 2);
  std::vector<uint8_t> state(work.state, work.state + work.graph.word_count);
  const int32_t ann = work.measures[1].target;
  const int32_t bob = work.measures[2].target;
  // Two saves are not enough to reach it.
  EXPECT_EQ(WinningThreat(work, work.state, ann, bob, 2), -1);
  std::string played;
  int32_t blocks = 0;
  for (int32_t step = 0; step < kThreatDepth; ++step) {
    const int32_t word = WinningThreat(work, state.data(), ann, bob, kThreatDepth - step);
    ASSERT_GE(word, 0) << "after " << played;
    played += std::string(work.graph.words[word].letters, 3) + " ";
    state[static_cast<size_t>(word)] = kWordSaved;
    int32_t block = -1;
    const int32_t claims = ClaimingWords(work, state.data(), ann, -1, 2, block);
    if (claims >= 2) break;  // the fork: one deletion cannot stop both
    ASSERT_EQ(claims, 1) << played;
    state[static_cast<size_t>(block)] = kWordGone;  // Bob's only answer
    ++blocks;
  }
  EXPECT_EQ(played.substr(0, 4), "aab ");
  EXPECT_EQ(blocks, 2) << played;
}

}  // namespace
}  // namespace lockup::testing
