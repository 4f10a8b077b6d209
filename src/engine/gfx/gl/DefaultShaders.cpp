/*
 * Keeps a table of four shader variants, indexed by the two flags, and asks Shader::Find for one
 * when its entry is null.
 */
#include "engine/gfx/gl/DefaultShaders.h"

#include <fmt/core.h>

namespace engine::gl {

const Shader* DefaultShaders::Get(bool withTexture, bool withBox) {
  auto& variant = variants[withTexture][withBox];
  if (!variant) {
    variant = Shader::Find("Engine/Default",
                           fmt::format("{}\n{}", withTexture ? "#define TEXTURE" : "", withBox ? "#define BOX" : ""));
  }
  return variant.get();
}

}  // namespace engine::gl
