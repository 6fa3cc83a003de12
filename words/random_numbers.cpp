#include "words/random_numbers.h"

#include <cmath>
#include <random>

namespace lockup {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

// A uniform real in [0, 1). Single precision can round a draw up to 1.0,
// so the result is clamped below 1.
float UniformReal() {
  float r = std::generate_canonical<float, 24>(Generator());
  if (r >= 1.0f) r = std::nextafter(1.0f, 0.0f);
  return r;
}

}  // namespace

void SeedRandom(int32_t seed) {
  Generator().seed(static_cast<std::mt19937::result_type>(seed));
}

void DiscardRandom(int32_t count) {
  for (int32_t k = 0; k < count; ++k) UniformReal();
}

int32_t RandomInt(int32_t n) {
  if (n <= 1) return 1;
  const auto drawn = static_cast<int32_t>(static_cast<float>(n) * UniformReal()) + 1;
  return drawn > n ? n : drawn;  // n * r can still round to n in floating point
}

}  // namespace lockup
