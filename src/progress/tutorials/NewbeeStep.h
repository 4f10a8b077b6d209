#pragma once

#include <vector>

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// The steps of the first-run tutorial: open a picture, press Play, drag a piece to the board.
enum class NewbeeStep { None, Newbee_FirstOpenPictrue, Newbee_FirstChoose, Newbee_FirstPlay };

struct NewbeeStepData {
  NewbeeStep step = NewbeeStep::None;
  // What the finger points at in the first two steps.
  Handle<Node> stepTrans;
  // For the third: the pieces that travel, which become the tutorial's to destroy, where each goes in world units, and
  // the local scale at which they arrive.
  std::vector<Handle<Node>> stepObjects;
  std::vector<Vec2> stepPositions;
  Vec2 stepScales{1};
};

}  // namespace tesselko
