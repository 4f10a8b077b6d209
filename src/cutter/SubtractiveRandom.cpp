/*
 * Fills a table of 55 numbers from the seed, then makes each new number by subtracting one table
 * entry from another and storing the result in place of the first.
 */
#include "cutter/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace tesselko {
namespace {

constexpr std::int64_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t SeedConstant = 161803398;
constexpr int Lag = 31;
constexpr int SeedStride = 21;
constexpr int WarmUpRounds = 4;

// The result is in [0, Modulus): 3 - 5 gives Modulus - 2. This keeps NextFraction below 1 and Next
// below its count.
std::int32_t Subtract(std::int64_t a, std::int64_t b) {
  const std::int64_t difference = (a - b) % Modulus;
  return static_cast<std::int32_t>(difference < 0 ? difference + Modulus : difference);
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
  // Widened first, since the lowest 32-bit seed has no positive counterpart in 32 bits.
  std::int32_t previous = Subtract(SeedConstant, std::abs(std::int64_t{seed}));
  std::int32_t current = 1;
  table.back() = previous;
  for (int i = 1; i < TableSize; ++i) {
    // 21 and 55 share no factor, so the stride fills every slot but the last once.
    table[SeedStride * i % TableSize - 1] = current;
    const std::int32_t next = Subtract(previous, current);
    previous = current;
    current = next;
  }
  for (int i = 0; i < WarmUpRounds * TableSize; ++i) NextFraction();
}

int SubtractiveRandom::Next(int count) {
  return static_cast<int>(NextFraction() * count);
}

double SubtractiveRandom::NextFraction() {
  const std::int32_t value = table[cursor] = Subtract(table[cursor], table[(cursor + Lag) % TableSize]);
  cursor = (cursor + 1) % TableSize;
  return static_cast<double>(value) / Modulus;
}

}  // namespace tesselko
