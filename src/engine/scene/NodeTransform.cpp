// A node's rectangle and pose.

#include "engine/scene/Node.h"

namespace engine {

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return *this;
  anchorMin = min;
  anchorMax = max;
  RefreshRect();
  return *this;
}

Node& Node::SetPivot(Vec2 value) {
  if (std::exchange(pivot, value) != value) InvalidatePose();
  return *this;
}

Node& Node::SetAnchoredPosition(Vec2 value) {
  if (std::exchange(anchoredPosition, value) != value) InvalidatePose();
  return *this;
}

Node& Node::SetSizeDelta(Vec2 value) {
  if (std::exchange(sizeDelta, value) == value) return *this;
  RefreshRect();
  if (parent) parent->Notify(&Component::OnContentChanged);
  return *this;
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets of 10 and -10 with a pivot of 0.5 give a size delta of -20 and a position of 10 + -20
  // * 0.5 = 0.
  return SetAnchoredPosition(min + (max - min) * pivot).SetSizeDelta(max - min);
}

Node& Node::Stretch(const Insets& margins) {
  return SetAnchors({0, 0}, {1, 1}).SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

// In one step: a stretched node would otherwise pass through a size of nothing, and the lists below it would lose
// their places.
Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 fixedSize) {
  // Placed again where it is, every pose below it would be worked out anew.
  if (anchorMin == anchor && anchorMax == anchor && pivot == anchor && anchoredPosition == offset &&
      sizeDelta == fixedSize) {
    return *this;
  }
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = offset;
  SetSizeDelta(fixedSize);
  // SetSizeDelta returns early when the size delta is unchanged, though the anchors or the
  // position may have moved. If it did refresh, this finds the same size and goes no further than
  // the pose.
  RefreshRect();
  return *this;
}

bool Node::ContainsWorldPoint(Vec2 point, const Insets& padding) const {
  // A scale of 0 gives a determinant of 0 and a pose with no inverse. Such a node contains
  // nothing, and ToLocal is not reached.
  return std::isnormal(LocalToWorld().Determinant()) && LocalRect().Shrunk(padding).Contains(ToLocal(point));
}

Node& Node::SetLocalScale(Vec2 value) {
  if (std::exchange(scale, value) != value) InvalidatePose();
  return *this;
}

Node& Node::SetLocalEulerAngles(Vec3 value) {
  if (std::exchange(eulerAngles, value) != value) InvalidatePose();
  return *this;
}

const Affine& Node::LocalToWorld() const {
  if (poseIsStale) {
    const Affine local = Affine::FromPose(LocalPosition(), eulerAngles, scale);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    poseIsStale = false;
  }
  return localToWorld;
}

Vec2 Node::AnchorSpan() const {
  // A parent 400 wide with anchors at 0.25 and 0.75 gives 200. A root has no span, so its size is
  // its size delta.
  return parent ? parent->size * (anchorMax - anchorMin) : Vec2{};
}

Vec2 Node::AnchorPoint() const {
  return parent ? parent->LocalRect().PointAt(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2{};
}

void Node::RefreshRect() {
  InvalidatePose();
  const Vec2 newSize = AnchorSpan() + sizeDelta;
  // The new size is stored before the children refresh, because they read it in AnchorSpan. When
  // it is unchanged they keep their sizes, and InvalidatePose has already reached their poses.
  if (std::exchange(size, newSize) == newSize) return;

  // By index: a callback may change the children.
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshRect();
  for (const auto& component : components) component->missedRectChange = component->runningIndex < 0;
  Notify(&Component::OnRectChanged);
}

void Node::InvalidatePose() {
  // Stops here since all below is stale already. LocalToWorld keeps this true by refreshing the
  // parent before the node.
  if (std::exchange(poseIsStale, true)) return;
  for (const auto& child : children) child->InvalidatePose();
}

}  // namespace engine
