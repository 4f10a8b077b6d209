#pragma once

#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// Turns the frame's touches into presses, clicks and drags, before the components' Update.
class EventSystem {
public:
  static EventSystem& Get();

  // The node of the top-most graphic that takes a pointer at this screen point; null when there is none.
  static Node* RaycastTop(Vec2 screenPoint);
  // Pixels a finger must travel before a press becomes a drag.
  static float DragThreshold();

  // Sends the rest of this finger's drag to the listeners of another node.
  void HandOverDrag(int pointerId, Node& node);

  // For the main loop.
  void Update();
  // False when nothing under the point listens to the wheel.
  bool SendWheel(Vec2 screenPoint, float notches);

private:
  struct Pointer {
    PointerEvent event;
    Handle<Node> pressed;
    Handle<Node> dragged;
    // Where it came down, in the pressed node's space.
    Vec2 pressedSpot;
    bool hasLeft = false;
  };

  static Pointer Press(const Touch& touch);
  static bool IsOverPressed(const Pointer& pointer);
  static void Move(Pointer& pointer);
  static void Release(const Pointer& pointer, bool mayClick);

  std::vector<Pointer> pointers;
};

}  // namespace engine
