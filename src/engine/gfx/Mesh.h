#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Flat triangles, three indices each.
struct Mesh {
  std::vector<Vec2> positions;
  std::vector<std::uint32_t> indices;

  // Adds the triangles of `other`, moved by `offset`.
  void Append(const Mesh& other, Vec2 offset = {}) {
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (const Vec2& position : other.positions) positions.push_back(position + offset);
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
  }
};

}  // namespace engine
