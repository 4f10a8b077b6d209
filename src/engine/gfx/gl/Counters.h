#pragma once

#include <memory>

#include "engine/gfx/Graphics.h"

namespace engine::gl {

// What Graphics::Stats reports. Textures share it, because one may outlive the application that made it.
struct Counters {
  std::shared_ptr<Graphics::Statistics> statistics = std::make_shared<Graphics::Statistics>();
};

}  // namespace engine::gl
