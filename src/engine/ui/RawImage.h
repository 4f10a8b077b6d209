#pragma once

#include "engine/ui/ShapedGraphic.h"

namespace engine {

// A texture seen through a uv rectangle; with none, a plain box of its colour.
class RawImage : public ShapedGraphic {
public:
  RawImage() = default;
  explicit RawImage(TexturePtr texture) : texture(std::move(texture)) {}

  const TexturePtr& GetTexture() const { return texture; }
  void SetTexture(TexturePtr value) { Change(texture, std::move(value)); }

  const Rect& UvRect() const { return uvRect; }
  void SetUvRect(const Rect& value) { Change(uvRect, value); }
  // Crops the middle of the uv rectangle to the node's shape in place of stretching it.
  void SetCropToFill(bool value) { Change(cropToFill, value); }

  const TexturePtr& MainTexture() const override { return texture; }

protected:
  void BuildQuads(const Rect& rect, std::vector<Vertex>& vertices) const override;

private:
  TexturePtr texture;
  Rect uvRect = UnitRect;
  bool cropToFill = false;
};

}  // namespace engine
