/*
 * Wraps nodes as pairs of canvas group and graphic, gathered parent before child, and reads or
 * writes their alpha and colour through those handles. Writes to a part that is missing do
 * nothing.
 */
#include "framework/tween/TweenGraphics.h"

namespace tesselko {
namespace {

void Visit(const Node& node, bool propagate, std::vector<TweenGraphics>& found) {
  found.emplace_back(node);
  if (!propagate) return;
  for (const Node* child : node.Children()) Visit(*child, true, found);
}

}  // namespace

std::vector<TweenGraphics> TweenGraphics::Collect(const Node& own, const std::vector<Handle<Node>>& nodes,
                                                  bool propagate) {
  if (nodes.empty()) return {TweenGraphics{own}};
  std::vector<TweenGraphics> found;
  for (const Node* node : nodes) {
    // Empty handles are skipped. A list that holds nothing else gives an empty result, as only an
    // empty list falls back to `own`.
    if (node) Visit(*node, propagate, found);
  }
  return found;
}

float TweenGraphics::Alpha() const {
  return canvasGroup ? canvasGroup->Alpha() : GetColor().a;
}

void TweenGraphics::SetAlpha(float alpha) const {
  if (canvasGroup) {
    canvasGroup->SetAlpha(alpha);
  } else if (graphic) {
    graphic->SetAlpha(alpha);
  }
}

void TweenGraphics::SetColor(Color color, bool changeAlpha) const {
  if (graphic) graphic->SetColor(changeAlpha ? color : color.WithAlpha(graphic->Alpha()));
}

}  // namespace tesselko
