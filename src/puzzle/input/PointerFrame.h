#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// One finger in one frame. Points are screen pixels from the bottom left.
struct PointerFrame {
  int id = 0;
  Vec2 pos;
  Vec2 delta;
  // It came down, or left, in this frame.
  bool down = false;
  bool up = false;
  // It is still on the screen.
  bool pressed = false;
  // What it came down on, whatever it has slid over since.
  Handle<Node> topUI;

  bool BeganOn(const Node& node) const { return topUI && topUI->IsWithin(node); }
};

// Two fingers in one frame. Lengths are screen pixels.
struct PinchData {
  Vec2 center;
  // The distance over that of the frame before; 1 as the pinch starts.
  float scaleDelta = 1;
  float distance = 0;
  float startDistance = 0;
  Handle<Node> topUI_1;
  Handle<Node> topUI_2;
};

}  // namespace tesselko
