#pragma once

#include "Tesselko.h"
#include "engine/ui/Image.h"

namespace tesselko {

// Brightens an image's colour again in every frame, so each channel above 0 soon burns out to 1.
class OverExposureEffect : public Component {
public:
  Handle<Image> targetImage;
  float exposureFactor = 1.5f;

protected:
  void Update() override {
    if (!targetImage) return;
    const Color lit = targetImage->GetColor() * exposureFactor;
    targetImage->SetColor({Clamp01(lit.r), Clamp01(lit.g), Clamp01(lit.b), targetImage->Alpha()});
  }
};

}  // namespace tesselko
