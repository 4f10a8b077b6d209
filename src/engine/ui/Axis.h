#pragma once

namespace engine {

// Indexes a Vec2.
enum Axis { AxisX = 0, AxisY = 1 };

constexpr Axis Across(Axis axis) {
  return axis == AxisX ? AxisY : AxisX;
}

}  // namespace engine
