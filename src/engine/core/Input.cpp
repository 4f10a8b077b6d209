#include "engine/core/Input.h"

#include <vector>

#include "engine/core/Global.h"

namespace engine::Input {
namespace {

struct Fingers {
  std::vector<Touch> touches;
};

}  // namespace

std::span<const Touch> Touches() {
  return Global<Fingers>().touches;
}
void SetTouches(std::span<const Touch> touches) {
  Global<Fingers>().touches.assign(touches.begin(), touches.end());
}

}  // namespace engine::Input
