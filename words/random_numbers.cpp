#include "words/random_numbers.h"

#include <cmath>

namespace lockup {

namespace {

// A uniform real in [0, 1). Single precision can round a draw up to 1.0,
// so the result is kept below 1.
float UniformReal(RandomSource& source) {
  const float r = std::generate_canonical<float, 24>(source.generator);
  return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}

}  // namespace

void SeedRandom(RandomSource& source, uint32_t seed) {
  source.generator.seed(static_cast<std::mt19937::result_type>(seed));
}

int32_t RandomInt(RandomSource& source, int32_t n) {
  // Every call draws, n = 1 too, so the sequence after it does not depend on n.
  const float scaled = static_cast<float>(n) * UniformReal(source);
  if (n <= 1) return 1;
  // n * r is rounded to a float, which can reach n (and, for large n, would
  // not even fit an int32_t).
  if (scaled >= static_cast<float>(n)) return n;
  return static_cast<int32_t>(scaled) + 1;
}

}  // namespace lockup
