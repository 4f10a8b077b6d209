#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/gfx/gl/Object.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::gl {

// A fragment shader linked with the shared vertex shader.
class Shader {
public:
  // Built on first use and kept. `defines` are lines of GLSL that choose a variant. A shader that is missing or does
  // not build is logged once and gives null.
  static std::shared_ptr<const Shader> Find(std::string_view name, std::string_view defines = {});

  explicit Shader(Object<Kind::Program> linkedProgram);

  bool HasProperty(std::string_view name) const;
  // Makes this the shader of the next draws. Materials share it, so every property is set anew.
  void Use(const Rect& view, const Material* material, const Texture* mainTexture) const;

private:
  struct Property {
    std::string name;
    int location = 0;
    unsigned type = 0;
  };

  Object<Kind::Program> program;
  int viewLocation = 0;
  std::vector<Property> properties;
};

}  // namespace engine::gl
