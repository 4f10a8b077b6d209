#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Vertex.h"
#include "engine/gfx/gl/DefaultShaders.h"
#include "engine/gfx/gl/Geometry.h"

namespace engine {

// Draws quads in the order given, blended over what is there, in as few draw calls as their materials, textures
// and clips allow. Once its buffers have grown it allocates nothing.
class Batcher {
public:
  // Starts a picture of the part `view` of the world. A null target is the window.
  void Begin(const TexturePtr& target, const Rect& view, Color background);
  // In world units; none draws everywhere.
  void SetClip(const std::optional<Rect>& clip);
  // Four vertices to a quad, in world units: bottom left, top left, top right, bottom right. A null texture is
  // plain white and a null material is the default one.
  void AddQuads(std::span<const Vertex> vertices, const TexturePtr& texture, const MaterialPtr& material);
  // Draws it all, with the textures' pixels and the materials' values as they are now.
  void End();

private:
  // A rectangle of the target: left, bottom, right, top.
  using Pixels = glm::ivec4;

  struct State {
    const gl::Shader* shader = nullptr;
    TexturePtr texture;
    MaterialPtr material;
    Pixels clip;
    bool blended = true;

    bool operator==(const State&) const = default;
  };

  // Where a batch draws: its quads' bounds, merged into the nearest once there are more than it holds.
  struct Areas {
    static constexpr std::size_t Most = 8;

    void Add(const Rect& area);
    bool Overlap(const Rect& area) const;

    Rect all;
    std::array<Rect, Most> parts;
    std::size_t count = 0;
  };

  struct Batch {
    State state;
    Areas areas;
    std::size_t vertexCount = 0;
    std::size_t nextVertex = 0;
  };

  // Vertices that were added together, and so lie together in `added`.
  struct Run {
    std::size_t batch = 0;
    std::size_t vertexCount = 0;
  };

  Vec2 ToPixels(Vec2 worldPoint) const;
  bool Covers(std::span<const Vertex> vertices) const;
  std::size_t BatchFor(State state, const Rect& bounds);
  void SendGeometry();

  TexturePtr target;
  Vec2Int targetSize;
  Rect view;
  Color background;
  Rect visible;
  Pixels clipPixels;
  // An opaque quad over the whole target, which makes clearing it first a waste.
  bool firstHidesBackground = false;

  std::vector<Batch> batches;
  // Indices into `batches`, in the order of drawing.
  std::vector<std::size_t> order;
  std::vector<Run> runs;
  std::vector<Vertex> added;
  std::vector<Vertex> byBatch;

  gl::DefaultShaders defaultShaders;
  // Made by the first picture, so that a batcher can be built before the device is.
  std::optional<gl::Geometry> geometry;
  std::size_t indexedQuads = 0;
};

}  // namespace engine
