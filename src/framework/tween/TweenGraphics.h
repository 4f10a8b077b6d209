#pragma once

#include <vector>

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tesselko {

// What can be faded or tinted on one node. Alpha goes to the canvas group if there is one, colour only ever to the
// graphic.
class TweenGraphics {
public:
  explicit TweenGraphics(const Node& node) : canvasGroup(node.Get<CanvasGroup>()), graphic(node.Get<Graphic>()) {}

  // Those of `nodes`, with `propagate` each followed by all below it. No nodes means `own` alone.
  static std::vector<TweenGraphics> Collect(const Node& own, const std::vector<Handle<Node>>& nodes, bool propagate);

  float Alpha() const;
  void SetAlpha(float alpha) const;
  Color GetColor() const { return graphic ? graphic->GetColor() : Color::Clear(); }
  void SetColor(Color color, bool changeAlpha) const;

private:
  Handle<CanvasGroup> canvasGroup;
  Handle<Graphic> graphic;
};

}  // namespace tesselko
