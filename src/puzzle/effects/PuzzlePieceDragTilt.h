#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Holds the limits for whoever tilts the piece on its node, and lays the piece flat when it snaps. It is enabled for as
// long as the piece may be tilted. Disabled when it wakes, it stays so.
class PuzzlePieceDragTilt : public Component {
public:
  // In degrees.
  float maxTiltAngle = 20;
  Vec3 targetRotation;
  // The drag speed that gives the full tilt, as a share of the screen's longer side. Set it before it wakes.
  float tiltSpeed = 0.005f;

  // The same in pixels.
  float MaxTiltSpeed() const { return maxTiltSpeed; }
  void DisableAndRestore();

protected:
  void Awake() override;

private:
  float maxTiltSpeed = 0;
};

}  // namespace tesselko
