#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Flat triangles, three indices each.
struct Mesh {
  std::vector<Vec2> positions;
  std::vector<std::uint32_t> indices;
};

}  // namespace engine
