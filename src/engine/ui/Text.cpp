#include "engine/ui/Text.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// A label is rasterised for the canvas's scale, and again in steps of a half once its node is clearly larger than
// that. Following the node exactly would rasterise it on every frame of a tween.
constexpr float LargestBlurredZoom = 1.15f;

struct Sharpness {
  float largestZoom = 3.0f;
};

float RasterZoom(float zoom) {
  return zoom <= LargestBlurredZoom ? 1.0f : std::min(std::ceil(zoom * 2.0f) / 2.0f, Global<Sharpness>().largestZoom);
}

}  // namespace

Text::Text(std::string text, const TextStyle& style, Color color) : text(std::move(text)), style(style) {
  SetColor(color);
  SetRaycastTarget(false);
}

void Text::SetLargestSharpZoom(float zoom) {
  Global<Sharpness>().largestZoom = zoom;
}

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  GetNode().NotifyContentChanged();
}

void Text::SetStyle(const TextStyle& value) {
  if (std::exchange(style, value) != value) GetNode().NotifyContentChanged();
}

float Text::PreferredWidth() const {
  return Label::Measure(text, style).x;
}

float Text::PreferredHeight() const {
  return Label::Measure(text, style, style.wrap ? GetNode().Size().x : Infinity).y;
}

std::span<const Vertex> Text::Quads(const CanvasState& state) {
  const Node& node = GetNode();
  const float zoom = node.WorldScale().x * Screen::PixelsPerWorldUnit() / state.pixelsPerUnit;
  const TextImage& image = label.Render(text, style, node.Size(), state.pixelsPerUnit * RasterZoom(zoom));

  // At its own size the label's pixels go exactly onto the screen's, or it would look smeared.
  Rect placed = Rect::FromMinSize(node.LocalRect().Min() + image.bounds.Min(), image.bounds.Size());
  if (std::abs(zoom - 1.0f) < 1e-3f) {
    const Vec2 pixel = glm::round(Screen::FromWorld(node.ToWorld(placed.Min())));
    placed = Rect::FromMinSize(node.ToLocal(Screen::ToWorld(pixel)), placed.Size());
  }
  Change(uv, image.uv);
  Change(bounds, placed);
  return Graphic::Quads(state);
}

void Text::BuildQuads(const Rect&, std::vector<Vertex>& vertices) const {
  if (MainTexture()) AddQuad(vertices, bounds, uv);
}

}  // namespace engine
