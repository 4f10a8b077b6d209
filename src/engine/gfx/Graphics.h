#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Rect.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

// Drawing into textures, done at once, and facts about the device. Each call names its target and leaves no state
// behind. The host keeps an OpenGL ES 3.0 context current for as long as any Global or texture lives.
namespace engine::Graphics {

struct DeviceFacts {
  std::string name;
  std::string apiVersion;
  int maxTextureSize = 0;
  // 0 when the driver does not say.
  int memoryMegabytes = 0;
  // 30 for ES 3.0, 45 for 3.1, 50 for 3.2.
  int shaderLevel = 0;
  bool supportsCompute = false;
};

struct Statistics {
  // Of the last picture a Batcher finished.
  int drawCalls = 0;
  std::size_t textureBytes = 0;
};

const DeviceFacts& Device();
Statistics Stats();

void Clear(const TexturePtr& target, Color color);
// Draws the part `view` of the mesh's plane over the whole target, without blending. uv0 runs from 0 to 1 across the
// part `uvArea` of that plane.
void DrawMesh(const TexturePtr& target, const Rect& view, const Mesh& mesh, const Material& material,
              const Rect& uvArea = UnitRect);
// Draws `source` over the whole target without blending, through `material` when there is one.
void Blit(const TexturePtr& source, const TexturePtr& target, const Material* material = nullptr);
// The same for the part `uv` of `source`.
void BlitPart(const TexturePtr& source, const Rect& uv, const TexturePtr& target, const Material* material = nullptr);
// Blocks until everything asked for so far has been drawn.
void Finish();

}  // namespace engine::Graphics
