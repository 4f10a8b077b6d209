#pragma once

#include <vector>

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Marks a finger that is meant to lead pieces. NewbeeManager does the leading itself.
class NewbieFinger : public Component {
public:
  void ShowFingerAtStep(const std::vector<Handle<Node>>& /*puzzles*/, const std::vector<Vec2>& /*stepPositions*/) {}

  Handle<Node> finger;

private:
  std::vector<Handle<Node>> puzzles;
  std::vector<Vec2> stepPositions;
};

}  // namespace tesselko
