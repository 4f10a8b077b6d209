#pragma once

#include <string>

#include "Tesselko.h"
#include "engine/ui/Image.h"

namespace tesselko {

enum class FitMode {
  // The whole picture is on screen.
  KeepAspectCrop,
  // The picture covers the screen.
  KeepAspectFit,
  // Covers it too: the picture never loses its shape.
  Stretch,
  // At its design size.
  Center,
};

// Sizes the background image on its node to the screen, within a range of scales.
class AdvancedBackgroundController : public Component {
public:
  Vec2 originalSize{1920, 1080};
  FitMode fitMode = FitMode::KeepAspectCrop;
  bool autoAdjustOnStart = true;
  bool autoAdjustOnScreenChange = true;
  float minScale = 0.5f;
  float maxScale = 3;
  bool showDebugInfo = false;

  // Does nothing before the first frame.
  void AdjustBackgroundSize();
  void SetFitMode(FitMode mode);
  void SetOriginalSize(Vec2 size);
  void PreviewInEditor() { AdjustBackgroundSize(); }
  // Back to the design size, centred.
  void ResetSettings() { GetNode().SetSizeDelta(originalSize).SetAnchoredPosition({}); }
  void ToggleDebugInfo();
  std::string GetDisplayInfo() const;

protected:
  void Start() override;
  void Update() override;

private:
  Vec2 GetScreenSize() const;
  Vec2 CalculateSize(Vec2 screen) const;
  float ScaleToCover(Vec2 size) const { return std::max(size.x / originalSize.x, size.y / originalSize.y); }

  Handle<Image> backgroundImage;
  Vec2 lastScreenSize;
};

}  // namespace tesselko
