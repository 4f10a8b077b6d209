#pragma once

#include <vector>

#include "engine/ui/layout/LayoutController.h"

namespace engine {

// Base of the components that place their node's active children. It takes over their anchors and positions, and
// leaves their pivots and scales alone. A node has at most one.
class LayoutGroup : public LayoutController {
public:
  // What the children need, padding included.
  virtual float PreferredSize(Axis axis) const = 0;
  virtual void ArrangeChildren(Axis axis) = 0;

protected:
  // `alignment` places the children in spare room, like an anchor: (0, 1) is the top left.
  LayoutGroup(const Insets& padding, Vec2 alignment) : padding(padding), alignment(alignment) {}

  std::vector<Node*> Members() const;
  float Padding(Axis axis) const;
  // The size inside the padding.
  float Room(Axis axis) const { return GetNode().Size()[axis] - Padding(axis); }
  // Where something of this size begins, from the left or top edge.
  float AlignedStart(Axis axis, float size) const;
  static void Place(Node& child, Axis axis, float start, float size);

private:
  Insets padding;
  Vec2 alignment;
};

}  // namespace engine
