// The game's uniform random numbers: seeded once with a 32-bit number and
// advanced by every draw. The generator belongs to whoever draws (the game
// keeps one in its state), so a deal can be replayed from its seed and two
// generators never disturb each other.
#pragma once

#include <cstdint>
#include <random>

namespace lockup {

struct RandomSource {
  std::mt19937 generator;
};

void SeedRandom(RandomSource& source, uint32_t seed);
// A uniform integer from 1 to n (n >= 1), never outside that range.
int32_t RandomInt(RandomSource& source, int32_t n);

}  // namespace lockup
