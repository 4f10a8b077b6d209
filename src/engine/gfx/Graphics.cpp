/*
 * Draws straight into a target through OpenGL and reports facts about the device and the drawing.
 * Clearing and drawing act on whatever is bound, so each call binds its target first. Meshes and
 * blits then set up their shader and send geometry that lasts for that one draw.
 */
#include "engine/gfx/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/core/Global.h"
#include "engine/gfx/gl/Counters.h"
#include "engine/gfx/gl/DefaultShaders.h"
#include "engine/gfx/gl/Geometry.h"
#include "engine/gfx/gl/Target.h"

namespace engine::Graphics {
namespace {

std::string DriverString(GLenum name) {
  const GLubyte* text = glGetString(name);
  // The driver may answer null, from which a std::string must not be built.
  return text ? reinterpret_cast<const char*>(text) : "";
}

int DriverNumber(GLenum name) {
  GLint number = 0;
  glGetIntegerv(name, &number);
  return number;
}

DeviceFacts AskDriver() {
  const int minorVersion = DriverNumber(GL_MINOR_VERSION);
  // Takes the major version to be 3. The formula fits 3.1 and 3.2 but would give 40 for 3.0, hence
  // the separate case.
  return {.name = DriverString(GL_RENDERER),
          .apiVersion = DriverString(GL_VERSION),
          .maxTextureSize = DriverNumber(GL_MAX_TEXTURE_SIZE),
          .shaderLevel = minorVersion == 0 ? 30 : 40 + 5 * minorVersion,
          .supportsCompute = minorVersion >= 1};
}

struct KnownDevice {
  DeviceFacts facts = AskDriver();
};

void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  gl::Geometry geometry;
  geometry.SetVertices(vertices);
  geometry.SetIndices(indices);
  // The last argument is the highest vertex index, not a count: three vertices give the range 0 to
  // 2.
  geometry.Draw(0, indices.size(), 0, vertices.size() - 1);
}

}  // namespace

const DeviceFacts& Device() {
  return Global<KnownDevice>().facts;
}

Statistics Stats() {
  return *Global<gl::Counters>().statistics;
}

void Clear(const TexturePtr& target, Color color) {
  gl::BindTarget(target);
  gl::ClearBoundTarget(color);
}

void DrawMesh(const TexturePtr& target, const Rect& view, const Mesh& mesh, const Material& material,
              const Rect& uvArea) {
  std::vector<Vertex> vertices;
  vertices.reserve(mesh.positions.size());
  for (const Vec2& position : mesh.positions) {
    // With an area that starts at x = 2 and is 4 wide, a vertex at x = 3 gets 0.25. Vertices
    // outside the area fall below 0 or above 1.
    vertices.push_back({.position = position, .uv0 = (position - uvArea.Min()) / uvArea.Size()});
  }

  gl::BindTarget(target);
  material.GetShader().Use(view, &material, nullptr);
  DrawTriangles(vertices, mesh.indices);
}

void Blit(const TexturePtr& source, const TexturePtr& target, const Material* material) {
  BlitPart(source, UnitRect, target, material);
}

void BlitPart(const TexturePtr& source, const Rect& uv, const TexturePtr& target, const Material* material) {
  const gl::Shader* shader = material ? &material->GetShader() : Global<gl::DefaultShaders>().Get(true, false);
  if (!shader) return;

  // One triangle that reaches past the target has no seam to shade twice.
  const auto corner = [&uv](Vec2 point) { return Vertex{.position = point, .uv0 = uv.PointAt(point)}; };
  // The long side from (0, 2) to (2, 0) passes through (1, 1), the far corner of the unit view, so
  // the whole target is covered.
  const Vertex vertices[] = {corner({0, 0}), corner({0, 2}), corner({2, 0})};
  const std::uint32_t indices[] = {0, 1, 2};

  gl::BindTarget(target);
  shader->Use(UnitRect, material, source.get());
  DrawTriangles(vertices, indices);
}

void Finish() {
  glFinish();
}

}  // namespace engine::Graphics
