// The game's uniform random numbers: seeded with a small integer from the
// clock, advanced by drawing and discarding values.
#pragma once

#include <cstdint>

namespace lockup {

void SeedRandom(int32_t seed);
// Draws and discards `count` values (none when count <= 0).
void DiscardRandom(int32_t count);
// A uniform integer from 1 to n (n >= 1), never outside that range.
int32_t RandomInt(int32_t n);

}  // namespace lockup
