#pragma once

#include "framework/tween/PropertyTween.h"

namespace tesselko {

// Local Euler angles, in degrees.
class RotationTween : public PropertyTween<Vec3> {
public:
  explicit RotationTween(Vec3 from = {}, Vec3 to = {}) : PropertyTween(from, to) {}

  // Between z angles of different sign it turns through -180 and not through 0.
  void PlayForward(bool resetValue) override {
    if (from.z < 0 && to.z > 0) to.z -= 360;
    if (from.z > 0 && to.z < 0) from.z -= 360;
    PropertyTween::PlayForward(resetValue);
  }

private:
  void Apply(const Vec3& angles) override { GetNode().SetLocalEulerAngles(angles); }
};

}  // namespace tesselko
