#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A finger's speed over its last few frames, which is steadier than its last step and zero once it has rested.
class VelocityTracker {
public:
  void Clear() { samples.clear(); }
  // Times never go back. A second sample at the same time replaces the first.
  void Add(double time, Vec2 position);
  Vec2 Velocity() const;

private:
  struct Sample {
    double time;
    Vec2 position;
  };

  std::vector<Sample> samples;
};

}  // namespace engine
