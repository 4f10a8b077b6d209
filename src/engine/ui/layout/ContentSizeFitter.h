#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace engine {

enum class FitAxes { Width, Height, Both };

// Keeps its node at Layout::PreferredSize: as large as its text, or as the children of its group. The node grows
// away from its pivot.
class ContentSizeFitter : public LayoutController {
public:
  explicit ContentSizeFitter(FitAxes axes) : axes(axes) {}

  bool Fits(Axis axis) const { return axes != (axis == AxisX ? FitAxes::Height : FitAxes::Width); }

  void SizeSelf(Axis axis) override {
    if (Fits(axis)) Layout::SetSize(GetNode(), axis, Layout::PreferredSize(GetNode(), axis));
  }

private:
  FitAxes axes;
};

}  // namespace engine
