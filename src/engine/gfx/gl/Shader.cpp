/*
 * Builds shader programs from source files, keeps them by name and defines, and sets them up for
 * drawing. Find reads the sources with their includes, compiles both stages and links them; the
 * constructor then asks the driver which uniforms are active. Use walks that list before each draw
 * and fills it from the material, the drawn texture or a fallback.
 */
#include "engine/gfx/gl/Shader.h"

#include <algorithm>
#include <array>
#include <map>

#include <GLES3/gl3.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/io/Resources.h"

namespace engine::gl {
namespace {

constexpr std::string_view VertexShaderPath = "shaders/Engine/Shared.vert";
constexpr std::string_view MainTextureProperty = "_MainTex";
constexpr const char* ViewUniform = "uView";

using DriverText = std::array<char, 2048>;

// Holds null for a shader that failed, so it is neither built nor logged a second time.
struct BuiltShaders {
  std::map<std::string, std::shared_ptr<const Shader>> byNameAndDefines;
};

// Bound to samplers for which neither the draw nor the material has a texture.
struct WhiteTexture {
  TexturePtr texture = Texture::FromBitmap(Bitmap::Filled({1, 1}, Color::White()));
};

// Replaces each line `#include "File.glsl"` with that file of the shader folder.
std::optional<std::string> ReadSource(std::string_view path) {
  constexpr std::string_view Directive = "#include \"";
  std::optional<std::string> source = Resources::Read(path);
  if (!source) Log::Error("The shader {} is missing", path);
  for (std::size_t at = 0; source && (at = source->find(Directive, at)) != std::string::npos;) {
    const std::size_t name = at + Directive.size();
    const std::size_t length = source->find('"', name) - name;
    const auto included = ReadSource("shaders/" + source->substr(name, length));
    if (!included) return std::nullopt;
    // Removes the directive, the file name and the closing quote: 10 + 6 + 1 characters for
    // "A.glsl". The search goes on from the start of the inserted text, whose own includes the
    // recursive call has already replaced.
    source->replace(at, Directive.size() + length + 1, *included);
  }
  return source;
}

template <Kind Stage>
bool Attach(GLuint program, std::string_view path, std::string_view defines = {}) {
  // The defines go in after the first line of the file, and the #line directive behind them
  // restores the count, so that line numbers in compile errors still match the fragment shader
  // before its includes are expanded.
  auto source = ReadSource(path);
  if (!source) return false;
  // Nothing may come before the version line.
  if (!defines.empty()) source->insert(source->find('\n') + 1, fmt::format("{}\n#line 2\n", defines));

  // Deleted on return, yet the program keeps an attached shader alive for linking.
  const Object<Stage> stage;
  const char* text = source->c_str();
  glShaderSource(stage.Name(), 1, &text, nullptr);
  glCompileShader(stage.Name());
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage.Name(), GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    DriverText reason{};
    glGetShaderInfoLog(stage.Name(), reason.size(), nullptr, reason.data());
    Log::Error("The shader {} does not compile: {}", path, reason.data());
    return false;
  }
  glAttachShader(program, stage.Name());
  return true;
}

std::shared_ptr<const Shader> Build(std::string_view name, std::string_view defines) {
  // Owned from the start, so that each early return also deletes the program.
  Object<Kind::Program> program;
  if (!Attach<Kind::VertexShader>(program.Name(), VertexShaderPath) ||
      !Attach<Kind::FragmentShader>(program.Name(), fmt::format("shaders/{}.frag", name), defines)) {
    return nullptr;
  }
  glLinkProgram(program.Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    DriverText reason{};
    glGetProgramInfoLog(program.Name(), reason.size(), nullptr, reason.data());
    Log::Error("The shader {} does not link: {}", name, reason.data());
    return nullptr;
  }
  return std::make_shared<Shader>(std::move(program));
}

// Uniforms of any other type, such as integers and matrices, are left untouched.
void SetUniform(GLint location, GLenum type, Vec4 value) {
  switch (type) {
    case GL_FLOAT:
      return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2:
      return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3:
      return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4:
      return glUniform4f(location, value.x, value.y, value.z, value.w);
  }
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name, std::string_view defines) {
  // The key joins name and defines with a line break, so variants of one file are separate
  // entries.
  const auto [entry, isNew] = Global<BuiltShaders>().byNameAndDefines.try_emplace(fmt::format("{}\n{}", name, defines));
  if (isNew) entry->second = Build(name, defines);
  return entry->second;
}

// `program` is declared before `viewLocation` and so is initialised first, which lets the lookup
// use the member after the argument has been moved from.
Shader::Shader(Object<Kind::Program> linkedProgram)
    : program(std::move(linkedProgram)), viewLocation(glGetUniformLocation(program.Name(), ViewUniform)) {
  GLint count = 0;
  glGetProgramiv(program.Name(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    DriverText name{};
    GLint elements = 0;
    GLenum type = 0;
    glGetActiveUniform(program.Name(), index, name.size(), nullptr, &elements, &type, name.data());
    const GLint location = glGetUniformLocation(program.Name(), name.data());
    // Use sets the view itself, so it is kept out of the properties a material can fill.
    if (location != viewLocation) properties.push_back({name.data(), location, type});
  }
}

bool Shader::HasProperty(std::string_view name) const {
  return std::ranges::find(properties, name, &Property::name) != properties.end();
}

void Shader::Use(const Rect& view, const Material* material, const Texture* mainTexture) const {
  // Fetched first: making it binds a texture.
  const Texture* white = Global<WhiteTexture>().texture.get();

  glUseProgram(program.Name());
  // Maps the view to the device's range of -1 to 1. A view from (0, 0) to (200, 100) gives a scale
  // of (0.01, 0.02) and an offset of (-1, -1), so x = 200 lands on 1.
  const Vec2 scale = 2.0f / view.Size();
  const Vec2 offset = -view.Center() * scale;
  glUniform4f(viewLocation, scale.x, scale.y, offset.x, offset.y);

  int unit = 0;
  for (const auto& [name, location, type] : properties) {
    if (type != GL_SAMPLER_2D) {
      // A program remembers its uniforms between draws, so a value the material lacks is written
      // as zero and not skipped.
      SetUniform(location, type, material ? material->GetVector(name) : Vec4{});
      continue;
    }
    // The drawn texture wins for "_MainTex", then the material's own, then white. The raw pointer
    // outlasts the temporary because the material holds a reference too.
    const Texture* texture = name == MainTextureProperty ? mainTexture : nullptr;
    if (!texture && material) texture = material->GetTexture(name).get();
    (texture ? texture : white)->BindAsSource(unit);
    glUniform1i(location, unit++);
  }
}

}  // namespace engine::gl
