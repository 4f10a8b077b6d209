#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/Texture.h"

namespace engine {

namespace gl {
class Shader;
}

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// A shader and values for its named properties. The texture of whatever is drawn with it arrives as "_MainTex".
// assets/shaders/README.md says how to write a shader.
class Material {
public:
  // The shader built from assets/shaders/<name>.frag, as in Create("Unlit/Color"). One that is missing or does not
  // compile is logged and gives null.
  static MaterialPtr Create(std::string_view shaderName);
  MaterialPtr Clone() const;
  // Takes every value of `source` in place of its own, and keeps its shader.
  void CopyPropertiesFrom(const Material& source) { properties = source.properties; }

  const std::string& ShaderName() const { return shaderName; }
  bool HasProperty(std::string_view name) const;

  // A property the shader lacks is remembered and has no effect.
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec4 value);
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, TexturePtr texture);

  // Zero or null when it was never set.
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  // For the drawing code of this folder.
  const gl::Shader& GetShader() const { return *shader; }

private:
  struct Property {
    std::string name;
    Vec4 value;
    TexturePtr texture;
  };

  Material(std::string_view shaderName, std::shared_ptr<const gl::Shader> shader);

  Property& FindOrAdd(std::string_view name);

  std::string shaderName;
  std::shared_ptr<const gl::Shader> shader;
  std::vector<Property> properties;
};

}  // namespace engine
