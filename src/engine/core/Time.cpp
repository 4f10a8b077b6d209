/*
 * Keeps a game clock and a real clock that BeginFrame advances together, so every reader within a
 * frame sees the same values.
 */
#include "engine/core/Time.h"

#include "engine/core/Global.h"

namespace engine::Time {
namespace {

constexpr Seconds LongestStep{1.0f / 3.0f};

struct Clocks {
  Seconds delta = 0;
  Seconds unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  std::int64_t frame = 0;
  float scale = 1;
};

}  // namespace

Seconds Delta() {
  return Global<Clocks>().delta;
}
double Now() {
  return Global<Clocks>().now;
}
Seconds UnscaledDelta() {
  return Global<Clocks>().unscaledDelta;
}
double UnscaledNow() {
  return Global<Clocks>().unscaledNow;
}
std::int64_t Frame() {
  return Global<Clocks>().frame;
}
float Scale() {
  return Global<Clocks>().scale;
}
void SetScale(float scale) {
  Global<Clocks>().scale = scale;
}

void BeginFrame(double elapsed) {
  Clocks& clocks = Global<Clocks>();
  clocks.unscaledDelta = static_cast<Seconds>(elapsed);
  // The cap comes before the scale: a 2 s stall at scale 0.5 moves game time by 1/6 s and real
  // time by 2 s.
  clocks.delta = std::min(clocks.unscaledDelta, LongestStep) * clocks.scale;
  clocks.unscaledNow += elapsed;
  clocks.now += clocks.delta;
  ++clocks.frame;
}

void Skip(double elapsed) {
  // Both deltas, game time and the frame count stay as they were.
  Global<Clocks>().unscaledNow += elapsed;
}

}  // namespace engine::Time
