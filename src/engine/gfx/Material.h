#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/gfx/Texture.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// A shader and values for its named properties. The texture of whatever is drawn with it arrives as "_MainTex".
class Material {
public:
  // The shader built from assets/shaders/<name>.frag, as in Create("Unlit/Color"). One that is missing or does not
  // compile is logged and gives null.
  static MaterialPtr Create(std::string_view shaderName);
  MaterialPtr Clone() const;

  const std::string& ShaderName() const;
  bool HasProperty(std::string_view name) const;

  // A property the shader lacks is remembered and has no effect.
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec4 value);
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, TexturePtr texture);

  // Zero or null when it was never set.
  float GetFloat(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;
};

}  // namespace engine
