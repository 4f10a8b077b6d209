/*
 * Keeps a shader together with the values to draw it with, as a list of named properties. The
 * setters go through FindOrAdd, so setting a name again replaces what it held, while the getters
 * add nothing. Floats and colours are stored as vectors, a float in x with the rest zero.
 */
#include "engine/gfx/Material.h"

#include <algorithm>

#include "engine/gfx/gl/Shader.h"

namespace engine {

MaterialPtr Material::Create(std::string_view shaderName) {
  auto shader = gl::Shader::Find(shaderName);
  return shader ? MaterialPtr{new Material{shaderName, std::move(shader)}} : nullptr;
}

Material::Material(std::string_view shaderName, std::shared_ptr<const gl::Shader> shader)
    : shaderName(shaderName), shader(std::move(shader)) {}

// Later changes to the properties of one do not reach the other, but both share the shader and the
// textures.
MaterialPtr Material::Clone() const {
  return std::make_shared<Material>(*this);
}

bool Material::HasProperty(std::string_view name) const {
  return shader->HasProperty(name);
}

void Material::SetFloat(std::string_view name, float value) {
  SetVector(name, {value, 0, 0, 0});
}

void Material::SetVector(std::string_view name, Vec4 value) {
  FindOrAdd(name).value = value;
}

void Material::SetColor(std::string_view name, Color value) {
  SetVector(name, {value.r, value.g, value.b, value.a});
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  // Value and texture are separate fields of a property, so a vector set under the same name
  // stays.
  FindOrAdd(name).texture = std::move(texture);
}

float Material::GetFloat(std::string_view name) const {
  return GetVector(name).x;
}

Vec4 Material::GetVector(std::string_view name) const {
  const auto found = std::ranges::find(properties, name, &Property::name);
  // A name that was never set reads as zero, just like one set to zero.
  return found != properties.end() ? found->value : Vec4{};
}

TexturePtr Material::GetTexture(std::string_view name) const {
  const auto found = std::ranges::find(properties, name, &Property::name);
  return found != properties.end() ? found->texture : nullptr;
}

Material::Property& Material::FindOrAdd(std::string_view name) {
  const auto found = std::ranges::find(properties, name, &Property::name);
  return found != properties.end() ? *found : properties.emplace_back(Property{std::string{name}});
}

}  // namespace engine
