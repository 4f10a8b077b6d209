#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/ui/ShapedGraphic.h"

namespace engine {

enum class FillMethod { LeftToRight, BottomToTop, ClockwiseFromTop };

// A sprite, or with none a plain box of its colour. A sprite with a border is drawn sliced, and is then neither
// shaped nor partly filled.
class Image : public ShapedGraphic {
public:
  Image() = default;
  explicit Image(Color color) { SetColor(color); }
  explicit Image(Sprite sprite) : sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { Change(sprite, std::move(value)); }
  // Fits the sprite inside the rectangle without stretching it.
  void SetPreserveAspect(bool value) { Change(preserveAspect, value); }

  // The share that is drawn, 0..1.
  void SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }
  void SetFillMethod(FillMethod value) { Change(fillMethod, value); }

  float PreferredWidth() const override { return sprite.size.x; }
  float PreferredHeight() const override { return sprite.size.y; }
  const TexturePtr& MainTexture() const override { return sprite.texture; }

protected:
  void BuildQuads(const Rect& rect, std::vector<Vertex>& vertices) const override;

private:
  void AddSlices(const Rect& rect, std::vector<Vertex>& vertices) const;
  void CutToFill(std::vector<Vertex>& vertices) const;

  Sprite sprite;
  bool preserveAspect = false;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::LeftToRight;
};

}  // namespace engine
