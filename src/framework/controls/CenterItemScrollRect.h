#pragma once

#include "Tesselko.h"
#include "engine/tween/Tween.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace tesselko {

// Brings the horizontal scroll view on its node to rest at one of six evenly spaced positions.
class CenterItemScrollRect : public Component, public DragListener, public WheelListener {
public:
  // It waits until a fling is no faster than this, in units a second.
  float velocityThreshold = 100;

  // Glides to a position, 0 to 5.
  void SetCenterItem(int index);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  // One position for each notch.
  void OnWheel(float notches) override;

private:
  ScrollRect& Scroll() const { return *Handle{GetNode().Get<ScrollRect>()}; }
  int NearestIndex() const;
  void StopSnap();
  Routine Snap();

  Tween glide;
  int glideIndex = 0;
};

}  // namespace tesselko
