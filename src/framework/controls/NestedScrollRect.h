#pragma once

#include "Tesselko.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace tesselko {

// A horizontal scroll view inside a vertical one. A drag that sets out mostly up or down goes to the outer view, and
// so does the wheel.
class NestedScrollRect : public ScrollRect {
public:
  NestedScrollRect() : ScrollRect(AxisX) {}

  // For a strip that floats over its list and so does not find it among its ancestors.
  void SetParentScrollRect(ScrollRect& parent) { _parentScrollRect = parent; }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  bool IsGliding() const override;
  void OnWheel(float notches) override;

protected:
  void Start() override;

private:
  bool ShouldForwardToParent(const PointerEvent& event) const;

  Handle<ScrollRect> _parentScrollRect;
};

}  // namespace tesselko
