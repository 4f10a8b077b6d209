#pragma once

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

// How a piece feels under the finger. Lengths are world units.
struct DragSettings {
  // How much faster than the finger a piece rises while it is still in the tray.
  float trayVerticalDragMultiplier = 1.45f;
  // A piece taken from the tray rides this far above the finger, and slides sideways to be straight over it.
  float dragLiftOffset = 0.7f;
  Seconds horizontalCenterDuration = 0.07f;

  Seconds dragSmoothTime = 0.012f;
  // World units a second.
  float dragMaxSpeed = 100000;

  // The first moments of a drag follow more tightly, so that the piece does not seem to stick.
  Seconds quickFollowDuration = 0.08f;
  Seconds quickDragSmoothTime = 0.006f;
  Seconds quickUpwardLeadSmoothTime = 0.008f;

  // 0 or less turns prediction off.
  Seconds pointerPredictionTime = 0.01f;
  Seconds pointerVelocitySmoothTime = 0.035f;
  Seconds pointerPositionSmoothTime = 0.016f;

  // The piece runs ahead of a rising finger by this share of the rise, so a thumb reaches the top of the board.
  float trayUpwardLeadFactor = 0.3f;
  float freePieceUpwardLeadFactor = 0.25f;
  float maxUpwardLead = 1.4f;
  Seconds upwardLeadSmoothTime = 0.018f;
};

}  // namespace tesselko
