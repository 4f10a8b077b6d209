#pragma once

#include <optional>
#include <span>

#include "engine/core/Signal.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

// How many pixels a canvas unit gets.
struct CanvasScaling {
  // None makes a unit one pixel.
  std::optional<Vec2> referenceSize = Vec2{1080, 1920};
  // 0 keeps the reference width on every screen, 1 the reference height.
  float matchHeight = 0;
};

// Graphics show only below a canvas. A root canvas sizes and scales its node to cover the screen, from the moment
// it is added; roots are drawn by rising sorting order. A canvas below another is drawn in its place in the
// hierarchy and takes pointers only if it has a Raycaster of its own.
class Canvas : public CanvasElement {
public:
  explicit Canvas(int sortingOrder = 0, CanvasScaling scaling = {}) : sortingOrder(sortingOrder), scaling(scaling) {}

  bool IsRoot() const { return isRoot; }
  int SortingOrder() const { return sortingOrder; }
  const CanvasScaling& Scaling() const { return scaling; }
  void SetScaling(const CanvasScaling& value);
  // Screen pixels to a canvas unit.
  float ScaleFactor() const;

  // The enabled root canvases, back to front. Valid until the next call.
  static std::span<Canvas* const> Roots();
  // Raised every frame between LateUpdate and PreRender, for whatever arranges nodes.
  static Signal<>& OnLayout();
  // Brings canvases and layouts up to date now.
  static void ForceUpdate();

  void Apply(CanvasState& state) const override;

protected:
  void OnAdded() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { OnAdded(); }

private:
  void FitScreen();

  int sortingOrder;
  CanvasScaling scaling;
  bool isRoot = false;
};

}  // namespace engine
