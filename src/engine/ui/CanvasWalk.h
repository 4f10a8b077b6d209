#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Calls `visit(graphic, state)` for every enabled graphic at or below `node`, back to front. Where `enter(state)` is
// false, that node and those below it are left out. Neither may change the hierarchy.
template <class Enter, class Visit>
void WalkGraphics(const Node& node, CanvasState state, const Enter& enter, const Visit& visit) {
  if (!node.IsActiveInHierarchy()) return;

  Graphic* graphic = nullptr;
  for (const auto& component : node.Components()) {
    if (!component->IsVisual() || !component->IsEnabled()) continue;
    auto& element = static_cast<CanvasElement&>(*component);
    element.Apply(state);
    if (!graphic) graphic = element.AsGraphic();
  }
  if (!enter(state)) return;

  if (graphic) visit(*graphic, state);
  for (int i = 0; i < node.ChildCount(); ++i) WalkGraphics(node.Child(i), state, enter, visit);
}

}  // namespace engine
