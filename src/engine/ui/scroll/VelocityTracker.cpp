#include "engine/ui/scroll/VelocityTracker.h"

namespace engine {
namespace {

constexpr Seconds Window = 0.08f;

}  // namespace

void VelocityTracker::Add(double time, Vec2 position) {
  if (!samples.empty() && samples.back().time >= time) samples.pop_back();
  samples.push_back({time, position});
  // Two are always kept, so that a slow frame still gives a speed.
  while (samples.size() > 2 && time - samples.front().time > Window) samples.erase(samples.begin());
}

Vec2 VelocityTracker::Velocity() const {
  if (samples.size() < 2) return {};
  return (samples.back().position - samples.front().position) /
         static_cast<float>(samples.back().time - samples.front().time);
}

}  // namespace engine
