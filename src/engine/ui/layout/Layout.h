#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Axis.h"

// Groups arrange their children and fitters size their own node. Whatever changed is arranged once, between
// LateUpdate and PreRender: all widths from the top down and then all heights, since a text's height depends on
// its width.
namespace engine::Layout {

// What the node asks for: the word of its LayoutElement, else of its group, else of its graphic, else the size it has.
float PreferredSize(const Node& node, Axis axis);

// Arranges the node and all below it now, for code that is about to measure them.
void Rebuild(Node& node);
// Has the node, and the groups it is a member of, arranged before the frame is drawn.
void MarkDirty(Node& node);

inline void SetSize(Node& node, Axis axis, float size) {
  axis == AxisX ? node.SetWidth(size) : node.SetHeight(size);
}

// The node's T, unless it is disabled.
template <class T>
T* GetEnabled(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace engine::Layout
