#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/ui/Axis.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/scroll/VelocityTracker.h"

namespace engine {

enum class ScrollMovement {
  // The content can be pulled past its ends against a growing resistance, and springs back.
  Elastic,
  Clamped,
};

// Moves a content node inside its parent, the viewport, by drags, flings and the wheel. Distances are in the
// viewport's units, y up. Content smaller than the viewport rests where its pivot says.
//
//   auto& scroll = node.Add<ScrollRect>(AxisY);
//   scroll.MakeContent().SetHeight(5000);
//
// The drag handlers may be overridden, and called by code that hands a drag on. Disabling the component ends its
// drag for good: the rest of that finger's movement is ignored.
class ScrollRect : public Component, public DragListener, public WheelListener {
public:
  explicit ScrollRect(Axis axis) : scrolls{axis == AxisX, axis == AxisY} {}

  // With the normalised position, late in a frame in which the content moved or either rectangle changed size.
  Signal<Vec2> onValueChanged;
  Signal<> onBeginDrag;
  // Velocity() is by then that of the fling.
  Signal<> onEndDrag;

  // Makes this node a viewport that clips and takes pointers, and gives it an empty content that spans it
  // crosswise and starts at its top or left.
  Node& MakeContent();
  // For a hierarchy built by hand. It needs a graphic at or below this node to be hit.
  void SetContent(Node& value) { content = value; }
  // Both are null until there is a content.
  Node* Content() const { return content; }
  Node* Viewport() const { return content ? content->Parent() : nullptr; }

  bool Horizontal() const { return scrolls[AxisX]; }
  void SetHorizontal(bool value) { scrolls[AxisX] = value; }
  bool Vertical() const { return scrolls[AxisY]; }
  void SetMovement(ScrollMovement value) { movement = value; }
  // Whether the content glides on after a drag.
  bool Inertia() const { return inertia; }
  void SetInertia(bool value) { inertia = value; }

  // Of the content, in units a second.
  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 value) { velocity = value; }
  void StopMovement();
  bool IsDragging() const { return drag.has_value(); }

  // (0, 0) shows the content's bottom-left corner and (1, 1) its top-right one; past an end it leaves that range.
  // Content that fits gives 0, or 1 while it is pulled left or down. Setting it stops the movement on that axis.
  Vec2 NormalizedPosition() const;
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(AxisX, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(AxisY, value); }
  // How far the content lies past its ends. Pulled down from the top, y is negative.
  Vec2 Overscroll() const;

  // Sets the content's anchored position on the axes that scroll. A drag under way overrides it at its next step.
  void SetContentPosition(Vec2 position);
  // Moves the content so that a drag or fling under way carries on from the new place.
  void ShiftContent(Vec2 distance);

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool IsGliding() const override;
  void OnWheel(float notches) override;

protected:
  void LateUpdate() override;
  void OnDisable() override;

private:
  struct Drag {
    int pointerId = 0;
    Vec2 pointer;
    // From the pointer to where the content would be if its ends did not hold it back.
    Vec2 grip;
  };

  // The anchored positions at which the content rests.
  Rect RestRange() const;
  Vec2 ToViewport(Vec2 screenPoint) const;
  Vec2 OnScrollAxes(Vec2 value) const { return value * Vec2{scrolls}; }
  void SetNormalizedPosition(Axis axis, float value);
  void MeasureVelocity();
  void Coast(Axis axis, Seconds deltaTime);
  void FollowWheel(Seconds deltaTime);
  void ReportChange();

  Handle<Node> content;
  glm::bvec2 scrolls;
  ScrollMovement movement = ScrollMovement::Elastic;
  bool inertia = true;

  Vec2 velocity;
  // What the wheel has asked for and the content has yet to travel.
  Vec2 wheelDistance;
  std::optional<Drag> drag;
  VelocityTracker tracker;
  std::optional<Vec2> reportedPosition;
  Rect reportedRange;
};

}  // namespace engine
