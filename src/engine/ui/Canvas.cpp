/*
 * Keeps a global list of enabled canvases in sorting order and fits the node of each root to the
 * screen. Whether a canvas is a root is settled when it is added or its parent changes, and a
 * nested one takes its scale from the canvas above.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

struct Canvases {
  // By sorting order; equals in the order they were enabled.
  std::vector<Canvas*> enabled;
  // Refilled by each call of Roots(), which hands out a view of it.
  std::vector<Canvas*> roots;
  Signal<> layout;
};

}  // namespace

void Canvas::SetScaling(const CanvasScaling& value) {
  scaling = value;
  FitScreen();
}

float Canvas::ScaleFactor() const {
  if (!isRoot) return GetNode().Parent()->GetInParents<Canvas>()->ScaleFactor();
  if (!scaling.referenceSize) return 1.0f;
  const Vec2 ratio = Screen::Size() / *scaling.referenceSize;
  // A 2160x1920 screen against 1080x1920 has ratios 2 and 1: a match of 0 gives 2, 1 gives 1, and
  // 0.5 about 1.41.
  return std::pow(ratio.x, 1.0f - scaling.matchHeight) * std::pow(ratio.y, scaling.matchHeight);
}

std::span<Canvas* const> Canvas::Roots() {
  Canvases& canvases = Global<Canvases>();
  canvases.roots.clear();
  std::ranges::copy_if(canvases.enabled, std::back_inserter(canvases.roots), &Canvas::IsRoot);
  return canvases.roots;
}

Signal<>& Canvas::OnLayout() {
  return Global<Canvases>().layout;
}

void Canvas::ForceUpdate() {
  // By index: a new size reaches game code, which may enable canvases.
  const auto& enabled = Global<Canvases>().enabled;
  for (std::size_t i = 0; i < enabled.size(); ++i) enabled[i]->FitScreen();
  // Comes after the fitting, so layouts work with the new canvas sizes.
  Guarded([] { OnLayout().Emit(); });
}

void Canvas::Apply(CanvasState& state) const {
  // Drops what was inherited, so a raycaster on an outer canvas does not serve this one.
  state.hasRaycaster = false;
  if (isRoot) state.pixelsPerUnit = ScaleFactor();
}

void Canvas::OnAdded() {
  const Node* parent = GetNode().Parent();
  isRoot = !parent || !parent->GetInParents<Canvas>();
  FitScreen();
}

void Canvas::OnEnable() {
  auto& enabled = Global<Canvases>().enabled;
  enabled.insert(std::ranges::upper_bound(enabled, sortingOrder, {}, &Canvas::SortingOrder), this);
  FitScreen();
}

void Canvas::OnDisable() {
  std::erase(Global<Canvases>().enabled, this);
}

void Canvas::FitScreen() {
  if (!isRoot) return;
  const float factor = ScaleFactor();
  // The size is divided by the factor that the scale multiplies in: 1080 pixels at factor 2 are
  // 540 units.
  GetNode().SetLocalScale(factor / Screen::PixelsPerWorldUnit()).Place({0.5f, 0.5f}, {}, Screen::Size() / factor);
}

}  // namespace engine
