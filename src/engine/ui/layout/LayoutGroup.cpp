/*
 * Chooses which children a group arranges, and turns a start and size measured from the node's
 * left or top edge into one child's anchors, size and position, one axis at a time.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace engine {

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members = GetNode().Children();
  std::erase_if(members, [](const Node* child) {
    const auto* element = Layout::GetEnabled<LayoutElement>(*child);
    return !child->IsActiveSelf() || (element && element->IsIgnored());
  });
  return members;
}

float LayoutGroup::Padding(Axis axis) const {
  return axis == AxisX ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
  const float spare = Room(axis) - size;
  return axis == AxisX ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float size) {
  Vec2 newSize = child.Size();
  newSize[axis] = size;
  Vec2 position = child.AnchoredPosition();
  // Positions grow upwards from the top left anchor: start 10, size 40 and pivot 0.5 give y = -50
  // + 20 = -30.
  position[axis] = (axis == AxisX ? start : -start - size) + size * child.Pivot()[axis];
  child.SetAnchors({0, 1}).SetSizeDelta(newSize).SetAnchoredPosition(position);
}

}  // namespace engine
