/*
 * Checks that RandomInt draws whole numbers from 1 to n, repeats itself for a given seed, and
 * keeps its state in the RandomSource handed to it. Draws seeds a fresh source and collects a run
 * of draws, so calls with equal arguments start from equal states. The tests that mix sources or
 * values of n hold a RandomSource themselves, since Draws hides the state between two draws.
 */
#include "words/random_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace lockup {
namespace {

std::vector<int32_t> Draws(int32_t seed, int32_t n, int32_t count) {
  RandomSource random;
  SeedRandom(random, seed);
  std::vector<int32_t> drawn;
  for (int32_t k = 0; k < count; ++k) drawn.push_back(RandomInt(random, n));
  return drawn;
}

TEST(RandomInt, OneIsAlwaysOne) {
  for (int32_t value : Draws(3, 1, 1000)) EXPECT_EQ(value, 1);
}

TEST(RandomInt, StaysWithinOneToNAndReachesEveryValue) {
  for (int32_t n : {2, 3, 9, 5800}) {
    std::map<int32_t, int32_t> seen;
    // 200 draws per possible value on average, from 400 for n = 2 to 1,160,000 for n = 5800, so a
    // value still unseen is hardly bad luck.
    for (int32_t value : Draws(11, n, 200 * n)) {
      ASSERT_GE(value, 1) << "n = " << n;
      ASSERT_LE(value, n) << "n = " << n;
      ++seen[value];
    }
    EXPECT_EQ(static_cast<int32_t>(seen.size()), n) << "n = " << n;
  }
}

TEST(RandomInt, LargeNStaysInRange) {
  // n * r rounds to a float near n here; it must neither reach n + 1 nor overflow.
  for (int32_t n : {16777217, 1000000007, INT32_MAX}) {
    for (int32_t value : Draws(5, n, 100000)) {
      ASSERT_GE(value, 1);
      ASSERT_LE(value, n);
    }
  }
}

TEST(RandomInt, TheSameSeedGivesTheSameDraws) {
  EXPECT_EQ(Draws(42, 100, 50), Draws(42, 100, 50));
  EXPECT_NE(Draws(42, 1000000, 20), Draws(43, 1000000, 20));
}

TEST(RandomInt, TwoSourcesDoNotDisturbEachOther) {
  const std::vector<int32_t> alone = Draws(7, 1000, 10);
  RandomSource first;
  RandomSource second;
  SeedRandom(first, 7);
  SeedRandom(second, 7);
  std::vector<int32_t> interleaved;
  for (int32_t k = 0; k < 10; ++k) {
    interleaved.push_back(RandomInt(first, 1000));
    // Two draws here for one from first: state shared between the sources would shift first's
    // sequence from its second draw on.
    RandomInt(second, 1000);
    RandomInt(second, 1000);
  }
  EXPECT_EQ(interleaved, alone);
}

TEST(RandomInt, DrawsEvenWhenNIsOne) {
  // The sequence after a draw must not depend on the n asked for.
  RandomSource random;
  SeedRandom(random, 9);
  RandomInt(random, 1);
  const int32_t after_one = RandomInt(random, 1000);
  // Seeding again puts the source back at its start, so the two runs differ only in the n of their
  // first draw.
  SeedRandom(random, 9);
  RandomInt(random, 50);
  EXPECT_EQ(RandomInt(random, 1000), after_one);
}

}  // namespace
}  // namespace lockup
