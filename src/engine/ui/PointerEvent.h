#pragma once

#include "engine/scene/Node.h"

// Components hear pointers by also deriving from the listeners below. An event goes to the nearest node, at or
// above the graphic that was hit, that has an enabled listener of its kind, and there to every such listener.
namespace engine {

// Points are screen pixels from the bottom left.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  // The node whose graphic the pointer came down on.
  Handle<Node> hit;
  bool dragging = false;
};

class PressListener {
public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown: when the finger lifts, or earlier when a drag on another node takes it over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // The finger has slid off the node it pressed, and is still down. Once for each press.
  virtual void OnPointerExit(const PointerEvent&) {}
  // After OnPointerUp, when the finger lifted over the node it pressed without having dragged anything.
  virtual void OnPointerClick(const PointerEvent&) {}

protected:
  ~PressListener() = default;
};

class DragListener {
public:
  // The finger has come down and may go on to drag.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // While it is, a finger that comes down only stops it and presses nothing.
  virtual bool IsGliding() const { return false; }

protected:
  ~DragListener() = default;
};

class WheelListener {
public:
  // Positive notches are away from the user.
  virtual void OnWheel(float notches) = 0;

protected:
  ~WheelListener() = default;
};

}  // namespace engine
