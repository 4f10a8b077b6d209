/*
 * Moves a value along the exact solution of a critically damped spring, so that long steps stay
 * stable.
 */
#include "engine/core/Math.h"

namespace engine {

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, Seconds smoothTime, float maxSpeed, Seconds deltaTime) {
  if (deltaTime <= 0.0f) return current;

  smoothTime = std::max(smoothTime, 1e-4f);
  const float stiffness = 2.0f / smoothTime;
  const float decay = std::exp(-stiffness * deltaTime);
  // Capping the distance limits the speed: a far target is replaced by a nearer one for this step.
  const Vec2 offset = ClampLength(current - target, maxSpeed * smoothTime);
  const Vec2 impulse = (velocity + stiffness * offset) * deltaTime;

  const Vec2 next = current - offset + (offset + impulse) * decay;
  // Positive once the step has passed the target: from 0 towards 10, landing on 11 gives 10 * 1,
  // so it stops at 10.
  if (glm::dot(target - current, next - target) > 0.0f) {
    velocity = {};
    return target;
  }
  velocity = (velocity - stiffness * impulse) * decay;
  return next;
}

float SmoothDamp(float current, float target, float& velocity, Seconds smoothTime, float maxSpeed, Seconds deltaTime) {
  Vec2 planarVelocity{velocity, 0.0f};
  const Vec2 next = SmoothDamp({current, 0.0f}, {target, 0.0f}, planarVelocity, smoothTime, maxSpeed, deltaTime);
  velocity = planarVelocity.x;
  return next.x;
}

}  // namespace engine
