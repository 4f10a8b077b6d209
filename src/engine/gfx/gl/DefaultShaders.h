#pragma once

#include <array>
#include <memory>

#include "engine/gfx/gl/Shader.h"

namespace engine::gl {

// The variants of the shader that draws whatever has no material.
class DefaultShaders {
public:
  // Null when it does not build.
  const Shader* Get(bool withTexture, bool withBox);

private:
  std::array<std::array<std::shared_ptr<const Shader>, 2>, 2> variants;
};

}  // namespace engine::gl
