#include "engine/gfx/Batcher.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/core/Global.h"
#include "engine/gfx/gl/Counters.h"
#include "engine/gfx/gl/Target.h"

namespace engine {
namespace {

constexpr std::size_t VerticesPerQuad = 4;
constexpr std::uint32_t QuadCorners[] = {0, 1, 2, 0, 2, 3};
constexpr std::size_t IndicesPerQuad = std::size(QuadCorners);

// How many batches back a quad looks for one to join.
constexpr std::size_t LookBackBatches = 24;
// Above this area, not blending an opaque quad saves more than the batch of its own costs.
constexpr float UnblendedAreaPixels = 256 * 256;

Rect BoundsOf(std::span<const Vertex> vertices) {
  Vec2 min{Infinity};
  Vec2 max{-Infinity};
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return Rect::FromMinMax(min, max);
}

bool HasBox(const Vertex& vertex) {
  return vertex.uv1.z > 0;
}

bool IsOpaque(const Vertex& vertex) {
  return vertex.color.a >= 1;
}

// One quad with its sides along the axes, bottom left, top left, top right, bottom right.
bool IsUpright(std::span<const Vertex> quad) {
  return quad.size() == VerticesPerQuad && quad[0].position.x == quad[1].position.x &&
         quad[2].position.x == quad[3].position.x && quad[0].position.y == quad[3].position.y &&
         quad[1].position.y == quad[2].position.y;
}

std::vector<std::uint32_t> QuadIndices(std::size_t quadCount) {
  std::vector<std::uint32_t> indices;
  indices.reserve(quadCount * IndicesPerQuad);
  for (std::size_t quad = 0; quad < quadCount; ++quad) {
    for (const std::uint32_t corner : QuadCorners) indices.push_back(quad * VerticesPerQuad + corner);
  }
  return indices;
}

void SetEnabled(GLenum capability, bool enabled) {
  (enabled ? glEnable : glDisable)(capability);
}

}  // namespace

void Batcher::Begin(const TexturePtr& target, const Rect& view, Color background) {
  this->target = target;
  this->view = view;
  this->background = background;
  targetSize = gl::SizeOfTarget(target);
  batches.clear();
  order.clear();
  runs.clear();
  added.clear();
  firstHidesBackground = false;
  SetClip(std::nullopt);
}

void Batcher::SetClip(const std::optional<Rect>& clip) {
  visible = clip ? clip->Intersection(view) : view;
  clipPixels = {glm::round(ToPixels(visible.Min())), glm::round(ToPixels(visible.Max()))};
}

void Batcher::AddQuads(std::span<const Vertex> vertices, const TexturePtr& texture, const MaterialPtr& material) {
  vertices = vertices.first(vertices.size() - vertices.size() % VerticesPerQuad);
  if (vertices.empty()) return;
  const Rect bounds = BoundsOf(vertices).Intersection(visible);
  if (bounds.IsEmpty()) return;

  State state{.texture = texture, .material = material, .clip = clipPixels};
  if (material) {
    state.shader = &material->GetShader();
  } else {
    const bool hasBox = std::ranges::any_of(vertices, HasBox);
    const Vec2 pixels = ToPixels(bounds.Max()) - ToPixels(bounds.Min());
    state.shader = defaultShaders.Get(texture != nullptr, hasBox);
    state.blended = hasBox || pixels.x * pixels.y < UnblendedAreaPixels || (texture && !texture->IsOpaque()) ||
                    !std::ranges::all_of(vertices, IsOpaque);
  }
  if (!state.shader) return;
  if (batches.empty()) {
    firstHidesBackground = !state.blended && state.clip == Pixels{0, 0, targetSize} && Covers(vertices);
  }

  const std::size_t batch = BatchFor(std::move(state), bounds);
  batches[batch].vertexCount += vertices.size();
  runs.push_back({batch, vertices.size()});
  added.insert(added.end(), vertices.begin(), vertices.end());
}

void Batcher::End() {
  SendGeometry();
  gl::BindTarget(target);
  // The first batch stays first, as every later quad lies over it. A target that is about to be covered whole is only
  // discarded: a tiling device then neither loads what it held nor stores a clear that nothing would show.
  if (firstHidesBackground) {
    gl::DiscardBoundTarget(target);
  } else {
    gl::ClearBoundTarget(background);
  }
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::size_t firstIndex = 0;
  for (const std::size_t index : order) {
    const Batch& batch = batches[index];
    const auto& [shader, texture, material, clip, blended] = batch.state;
    SetEnabled(GL_BLEND, blended);
    SetEnabled(GL_SCISSOR_TEST, clip != Pixels{0, 0, targetSize});
    glScissor(clip.x, clip.y, clip.z - clip.x, clip.w - clip.y);
    shader->Use(view, material.get(), texture.get());

    const std::size_t indexCount = batch.vertexCount / VerticesPerQuad * IndicesPerQuad;
    const std::size_t firstVertex = firstIndex / IndicesPerQuad * VerticesPerQuad;
    geometry->Draw(firstIndex, indexCount, firstVertex, firstVertex + batch.vertexCount - 1);
    firstIndex += indexCount;
  }
  Global<gl::Counters>().statistics->drawCalls = static_cast<int>(batches.size());

  // Nothing stays alive for having been drawn.
  batches.clear();
  target.reset();
}

Vec2 Batcher::ToPixels(Vec2 worldPoint) const {
  return (worldPoint - view.Min()) / view.Size() * Vec2{targetSize};
}

// Whether the vertices make one quad that reaches over the middle of every pixel of the target.
bool Batcher::Covers(std::span<const Vertex> vertices) const {
  constexpr float PixelMiddle = 0.5f;
  constexpr float Margin = 0.25f;
  if (!IsUpright(vertices)) return false;
  const Rect bounds = BoundsOf(vertices);
  const Vec2 min = ToPixels(bounds.Min());
  const Vec2 max = ToPixels(bounds.Max());
  return glm::all(glm::lessThan(min, Vec2{PixelMiddle - Margin})) &&
         glm::all(glm::greaterThan(max, Vec2{targetSize} - (PixelMiddle - Margin)));
}

// A quad may join an earlier batch as long as it touches nothing that is drawn in between. On the same terms, a new
// batch without a material slips beneath those with one, which then follow each other: their textures can be so large
// that the software rasteriser has to stop and draw what it has whenever they come or go.
std::size_t Batcher::BatchFor(State state, const Rect& bounds) {
  std::size_t newPlace = order.size();
  const std::size_t oldest = order.size() - std::min(order.size(), LookBackBatches);
  for (std::size_t place = order.size(); place-- > oldest;) {
    Batch& batch = batches[order[place]];
    if (batch.state == state) {
      batch.areas.Add(bounds);
      return order[place];
    }
    if (batch.areas.Overlap(bounds)) break;
    if (batch.state.material && !state.material) newPlace = place;
  }
  order.insert(order.begin() + newPlace, batches.size());
  batches.push_back({std::move(state)});
  batches.back().areas.Add(bounds);
  return batches.size() - 1;
}

void Batcher::Areas::Add(const Rect& area) {
  all = count == 0 ? area : all.Union(area);
  if (count < Most) {
    parts[count++] = area;
    return;
  }
  const auto size = [](const Rect& rect) { return rect.width * rect.height; };
  const auto growth = [&](const Rect& part) { return size(part.Union(area)) - size(part); };
  Rect& nearest = *std::ranges::min_element(parts, {}, growth);
  nearest = nearest.Union(area);
}

bool Batcher::Areas::Overlap(const Rect& area) const {
  return all.Overlaps(area) && std::ranges::any_of(parts.begin(), parts.begin() + count,
                                                   [&](const Rect& part) { return part.Overlaps(area); });
}

void Batcher::SendGeometry() {
  for (std::size_t start = 0; const std::size_t index : order) {
    batches[index].nextVertex = start;
    start += batches[index].vertexCount;
  }
  byBatch.resize(added.size());
  for (auto source = added.begin(); const Run& run : runs) {
    std::size_t& next = batches[run.batch].nextVertex;
    std::copy_n(source, run.vertexCount, byBatch.begin() + next);
    source += run.vertexCount;
    next += run.vertexCount;
  }

  if (!geometry) geometry.emplace();
  geometry->SetVertices(byBatch);
  if (const std::size_t quadCount = byBatch.size() / VerticesPerQuad; quadCount > indexedQuads) {
    indexedQuads = std::bit_ceil(quadCount);
    geometry->SetIndices(QuadIndices(indexedQuads));
  }
}

}  // namespace engine
