/*
 * Follows one point, the middle of three fingers or the mouse while its middle button is down, and
 * reports once the hold has both lasted and strayed far enough. The hold starts afresh when the
 * point is lost, a new finger lands, or fingers and mouse take over from each other.
 */
#include "framework/diagnostics/OverlayToggleGesture.h"

#include <algorithm>

#include "engine/core/Input.h"

namespace tesselko {
namespace {

constexpr Seconds ToggleTouchDuration = 10;
// In pixels.
constexpr float ToggleMovementThreshold = 30;
constexpr std::size_t FingerCount = 3;

std::optional<Vec2> GesturePoint(std::span<const Touch> touches) {
  if (touches.empty()) return Input::MiddleButtonPoint();
  if (touches.size() != FingerCount || !std::ranges::all_of(touches, &Touch::IsPressed)) return std::nullopt;
  return (touches[0].position + touches[1].position + touches[2].position) / float{FingerCount};
}

}  // namespace

bool OverlayToggleGesture::Update(Seconds frameTime) {
  const std::span<const Touch> touches = Input::Touches();
  const std::optional<Vec2> point = GesturePoint(touches);
  if (!point) {
    hold.reset();
    return false;
  }

  const bool fingerIsNew = std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
  if (!hold || hold->usingMouse != touches.empty() || fingerIsNew) hold = Hold{*point, touches.empty()};
  hold->time += frameTime;
  // Once reached, it stays reached, so the point may drift back before the time is up.
  hold->movementReached |= glm::distance(*point, hold->startPosition) > ToggleMovementThreshold;
  // The exchange comes last, so the hold is marked as handled only when the rest is true, and
  // holding on does not report again.
  return hold->movementReached && hold->time >= ToggleTouchDuration && !std::exchange(hold->handled, true);
}

}  // namespace tesselko
