/*
 * Keeps the touches and the middle-button point in one Global that the host writes and others
 * read.
 */
#include "engine/core/Input.h"

#include <vector>

#include "engine/core/Global.h"

namespace engine::Input {
namespace {

struct Fingers {
  std::vector<Touch> touches;
  std::optional<Vec2> middleButtonPoint;
};

}  // namespace

std::span<const Touch> Touches() {
  return Global<Fingers>().touches;
}
std::optional<Vec2> MiddleButtonPoint() {
  return Global<Fingers>().middleButtonPoint;
}
void SetMiddleButtonPoint(std::optional<Vec2> point) {
  Global<Fingers>().middleButtonPoint = point;
}
void SetTouches(std::span<const Touch> touches) {
  // Replaces the whole list, so a span from an earlier Touches call may dangle.
  Global<Fingers>().touches.assign(touches.begin(), touches.end());
}

}  // namespace engine::Input
