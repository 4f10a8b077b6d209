/*
 * Finds the two keys around a time and blends their values, bent by their slopes.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return Clamp01(time);

  // The first key strictly later than the time, so span below is above zero even when keys share a
  // time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float slopes = (1 - t) * from.outSlope - t * next->inSlope;
  return SmoothStep(from.value, next->value, t) + span * t * (1 - t) * slopes;
}

}  // namespace engine
