/*
 * Collects nodes whose layout is stale and arranges them when the canvas asks for layout.
 * MarkDirty queues the topmost node of an unbroken chain of layout groups, since a child's size
 * can move its siblings and resize its parents. Rebuild settles widths through the whole tree
 * before heights, because wrapped text needs its width to know its height.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/ScopeExit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine::Layout {
namespace {

// Arranging one node may unsettle another. Two that keep unsettling each other go on in the next frame.
constexpr int MaxRoundsPerFrame = 4;

struct Queue : Trackable {
  Queue() { Canvas::OnLayout().Connect(*this, &Queue::Flush); }

  void Flush() {
    for (int round = 0; round < MaxRoundsPerFrame && !dirty.empty(); ++round) {
      // The batch is taken out first, as rebuilding may add to the queue; those nodes wait for the
      // next round.
      for (const auto& node : std::exchange(dirty, {})) {
        if (node && node->IsActiveInHierarchy()) Rebuild(*node);
      }
    }
  }

  std::vector<Handle<Node>> dirty;
  // The root of the innermost rebuild under way, or null.
  const Node* rebuilding = nullptr;
};

// Works from the top down, so a node has its size before its children are arranged in it.
void Arrange(Node& node, Axis axis) {
  // By index: a new size reaches game code, which may add components and children.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    auto* controller = dynamic_cast<LayoutController*>(node.Components()[i].get());
    if (controller && controller->IsEnabled()) controller->SizeSelf(axis);
  }
  if (auto* group = GetEnabled<LayoutGroup>(node)) group->ArrangeChildren(axis);
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActiveSelf()) Arrange(node.Child(i), axis);
  }
}

}  // namespace

float PreferredSize(const Node& node, Axis axis) {
  // An element that gives no size for this axis leaves the choice to the group or graphic.
  if (const auto* element = GetEnabled<LayoutElement>(node); element && element->PreferredSize(axis)) {
    return *element->PreferredSize(axis);
  }
  if (const auto* group = GetEnabled<LayoutGroup>(node)) return group->PreferredSize(axis);
  if (const auto* graphic = GetEnabled<Graphic>(node)) {
    if (const float size = axis == AxisX ? graphic->PreferredWidth() : graphic->PreferredHeight(); size > 0)
      return size;
    // An empty text takes no room, where other graphics without a preference keep the node's
    // present size.
    if (node.Get<Text>()) return 0;
  }
  return node.Size()[axis];
}

void Rebuild(Node& node) {
  Queue& queue = Global<Queue>();
  // A rebuild may run inside another, so the outer root is put back afterwards.
  const ScopeExit restore{[&queue, outer = std::exchange(queue.rebuilding, &node)] { queue.rebuilding = outer; }};
  Arrange(node, AxisX);
  Arrange(node, AxisY);
}

void MarkDirty(Node& node) {
  Queue& queue = Global<Queue>();
  // Changes that a rebuild makes within its own tree would otherwise queue it again.
  if (queue.rebuilding && node.IsWithin(*queue.rebuilding)) return;

  Node* root = &node;
  while (root->Parent() && GetEnabled<LayoutGroup>(*root->Parent())) root = root->Parent();
  if (std::ranges::find(queue.dirty, root, &Handle<Node>::Get) == queue.dirty.end()) queue.dirty.emplace_back(root);
}

}  // namespace engine::Layout
