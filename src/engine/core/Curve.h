#pragma once

#include <vector>

namespace engine {

// A smooth function through keys with slopes. It is flat before the first key and after the last.
class Curve {
public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  // The straight line from (0, 0) to (1, 1).
  Curve() = default;
  // The keys are in order of time.
  explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

  static Curve EaseInOut() { return Curve{{{0, 0, 0, 0}, {1, 1, 0, 0}}}; }
  // Passes 1 by about a tenth and settles back.
  static Curve Overshoot() { return Curve{{{0, 0, 4.7f, 4.7f}, {1, 1, 0, 0}}}; }

  float Evaluate(float time) const;

private:
  std::vector<Key> keys;
};

}  // namespace engine
