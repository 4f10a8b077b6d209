#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/gfx/Vertex.h"
#include "engine/gfx/gl/Object.h"

namespace engine::gl {

// Vertices and the indices of their triangles, on the device.
class Geometry {
public:
  Geometry();

  void SetVertices(std::span<const Vertex> vertices);
  void SetIndices(std::span<const std::uint32_t> indices);
  // With the shader in use, into the target that is bound. The indices lie between `lowestVertex` and
  // `highestVertex`, which spares the driver looking for them.
  void Draw(std::size_t firstIndex, std::size_t indexCount, std::uint32_t lowestVertex,
            std::uint32_t highestVertex) const;

private:
  Object<Kind::VertexArray> layout;
  Object<Kind::Buffer> vertexBuffer;
  Object<Kind::Buffer> indexBuffer;
};

}  // namespace engine::gl
