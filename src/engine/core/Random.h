#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Global.h"

namespace engine {

// A small seeded generator (SplitMix64). Copying it saves its whole state.
//
// Its sequence is fixed for good: a saved game keeps only a seed and cuts its picture again from that.
class Random {
public:
  explicit Random(std::uint64_t seed = 0) : state(seed) {}

  // The generator for everything that need not repeat. The host seeds it.
  static Random& Shared() { return Global<Random>(); }

  std::uint64_t Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  // From 0 up to, but not including, 1.
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

  float Range(float min, float max) { return min + (max - min) * Value(); }

  // From `min` up to, but not including, `max`; `min` when that leaves nothing.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[Range(0, last + 1)]);
    }
  }

private:
  std::uint64_t state;
};

}  // namespace engine
