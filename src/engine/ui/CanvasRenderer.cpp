#include "engine/ui/CanvasRenderer.h"

#include "engine/core/Guarded.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasWalk.h"

namespace engine {
namespace {

constexpr float FaintestAlpha = 0.5f / 255.0f;
// How far outside its rectangle a graphic may still draw: a shadow's blur, or a label that would not shrink.
constexpr float OverhangUnits = 100.0f;

}  // namespace

void CanvasRenderer::Draw(const TexturePtr& target) {
  batcher.Begin(target, Screen::WorldRect(), Color::Black());
  const auto canShow = [](const CanvasState& state) {
    return state.alpha >= FaintestAlpha && !(state.clip && state.clip->IsEmpty());
  };
  for (const Canvas* canvas : Canvas::Roots()) {
    WalkGraphics(canvas->GetNode(), {}, canShow,
                 [this](Graphic& graphic, const CanvasState& state) { Guarded([&] { Draw(graphic, state); }); });
  }
  batcher.End();
}

void CanvasRenderer::Draw(Graphic& graphic, const CanvasState& state) {
  const Color tint = graphic.GetColor().WithAlpha(graphic.Alpha() * state.alpha);
  if (tint.a < FaintestAlpha) return;

  // A first, rough test, which keeps labels that are out of sight from being rasterised.
  const Node& node = graphic.GetNode();
  const Affine& toWorld = node.LocalToWorld();
  const Rect view = state.clip ? state.clip->Intersection(Screen::WorldRect()) : Screen::WorldRect();
  if (!toWorld.MapBounds(node.LocalRect().Shrunk(Insets::All(-OverhangUnits))).Overlaps(view)) return;

  worldVertices.clear();
  Vec2 min{Infinity};
  Vec2 max{-Infinity};
  for (Vertex vertex : graphic.Quads(state)) {
    vertex.position = toWorld.MapPoint(vertex.position);
    vertex.color = vertex.color * tint;
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
    worldVertices.push_back(vertex);
  }
  if (worldVertices.empty() || !Rect::FromMinMax(min, max).Overlaps(view)) return;

  batcher.SetClip(state.clip);
  batcher.AddQuads(worldVertices, graphic.MainTexture(), graphic.GetMaterial());
}

}  // namespace engine
