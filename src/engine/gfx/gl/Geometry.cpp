/*
 * Holds vertices and indices in device buffers and draws ranges of them as triangles. The
 * constructor records the vertex format and the index buffer in a vertex array, so Draw has only
 * that to bind. Both buffers need contents before the first Draw.
 */
#include "engine/gfx/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

struct Attribute {
  int floats;
  std::size_t offset;
};

// In the order of the vertex shader's locations.
constexpr Attribute Attributes[] = {{2, offsetof(Vertex, position)},
                                    {4, offsetof(Vertex, color)},
                                    {2, offsetof(Vertex, uv0)},
                                    {4, offsetof(Vertex, uv1)},
                                    {4, offsetof(Vertex, uv2)}};

}  // namespace

Geometry::Geometry() {
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  for (GLuint location = 0; const auto& [floats, offset] : Attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  }
}

void Geometry::SetVertices(std::span<const Vertex> vertices) {
  // Unlike the index buffer, this binding is not part of the vertex array and has to be made for
  // each upload.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
  // Brings this geometry's index buffer with it. Without it the upload would land in the indices
  // of whichever vertex array was bound last.
  glBindVertexArray(layout.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount, std::uint32_t lowestVertex,
                    std::uint32_t highestVertex) const {
  glBindVertexArray(layout.Name());
  // The device takes a byte offset in the form of a pointer: a `firstIndex` of 6 starts at byte
  // 24.
  glDrawRangeElements(GL_TRIANGLES, lowestVertex, highestVertex, indexCount, GL_UNSIGNED_INT,
                      reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine::gl
