#pragma once

#include "engine/core/Rect.h"

namespace engine {

// The surface the game is drawn on, as the host last gave it.
struct ScreenMetrics {
  Vec2Int size{1080, 1920};
  // Pixels at each side that notches and system bars cover.
  Insets unsafeInsets;
  float dpi = 420;
  float refreshRate = 60;
};

// Screen points are pixels from the bottom left, y up. The camera is orthographic and never moves: the world's
// origin is the middle of the screen, and the screen is WorldHeight units high.
namespace Screen {

constexpr float WorldHeight = 10.0f;

const ScreenMetrics& Metrics();
inline int Width() {
  return Metrics().size.x;
}
inline int Height() {
  return Metrics().size.y;
}
inline Vec2 Size() {
  return Metrics().size;
}
inline float Dpi() {
  return Metrics().dpi;
}
inline Rect SafeArea() {
  return Rect::FromMinSize({}, Size()).Shrunk(Metrics().unsafeInsets);
}

inline float PixelsPerWorldUnit() {
  return Size().y / WorldHeight;
}
inline Rect WorldRect() {
  return Rect::FromCenterSize({}, Size() / PixelsPerWorldUnit());
}
inline Vec2 ToWorld(Vec2 screenPoint) {
  return (screenPoint - Size() * 0.5f) / PixelsPerWorldUnit();
}
inline Vec2 FromWorld(Vec2 worldPoint) {
  return worldPoint * PixelsPerWorldUnit() + Size() * 0.5f;
}

// For the host.
void SetMetrics(const ScreenMetrics& metrics);

}  // namespace Screen
}  // namespace engine
