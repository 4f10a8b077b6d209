#pragma once

#include <span>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/gfx/Vertex.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

// Something drawn in its node's rectangle, and what pointers hit. A node has at most one.
class Graphic : public CanvasElement {
public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }

  // Null is the default material.
  const MaterialPtr& GetMaterial() const { return material; }
  void SetMaterial(MaterialPtr value) { material = std::move(value); }

  // On for images and off for texts to begin with. A transparent graphic is hit like any other.
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }
  // Negative padding makes the hit area larger than the rectangle.
  const Insets& RaycastPadding() const { return raycastPadding; }
  void SetRaycastPadding(const Insets& value) { raycastPadding = value; }

  // The size a layout gives it when it may choose.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight() const { return 0; }

  // Has the quads rebuilt before they are next drawn. A new rectangle does that by itself.
  void SetVerticesDirty() { verticesAreStale = true; }

  // For the canvas renderer: the quads in the node's space, before the colour is applied, and then their texture.
  virtual std::span<const Vertex> Quads(const CanvasState& state);
  virtual const TexturePtr& MainTexture() const = 0;

  Graphic* AsGraphic() final { return this; }

protected:
  virtual void BuildQuads(const Rect& rect, std::vector<Vertex>& vertices) const = 0;
  static void AddQuad(std::vector<Vertex>& vertices, const Rect& area, const Rect& uv);

  // For setters of whatever BuildQuads reads.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    SetVerticesDirty();
  }

private:
  Color color = Color::White();
  MaterialPtr material;
  bool raycastTarget = true;
  Insets raycastPadding;

  std::vector<Vertex> vertices;
  Rect builtFor;
  bool verticesAreStale = true;
};

}  // namespace engine
