#pragma once

#include <optional>

#include "Tesselko.h"
#include "engine/ui/lists/RecycledList.h"

namespace tesselko {

// Keeps pictures from being decoded while a list moves, and has those in view decoded first once it rests.
class ScrollDecodePause {
public:
  // Every frame. A list that is `busy` counts as moving for a while.
  void Update(const RecycledList& list, bool busy);
  // For a list that is no longer shown.
  void Reset();

private:
  void SetTextureDecodePausedForScroll(bool paused);

  bool isPaused = false;
  double lastScrollMovementTime = 0;
  std::optional<Vec2> lastContentPosition;
  // On the real-time clock.
  std::optional<double> busySince;
};

}  // namespace tesselko
