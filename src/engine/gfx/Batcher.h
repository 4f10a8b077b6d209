#pragma once

#include <optional>
#include <span>

#include "engine/core/Rect.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Vertex.h"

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
  void End();
};

}  // namespace engine
