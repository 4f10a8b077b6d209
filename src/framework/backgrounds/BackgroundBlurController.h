#pragma once

#include <string_view>

#include "Tesselko.h"
#include "engine/gfx/Material.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Feeds its settings, every frame, to the blur material of the image on its node.
class BackgroundBlurController : public Component {
public:
  static constexpr std::string_view ShaderName = "Custom/BackgroundBlur";

  // In pixels of the picture.
  float blurSize = 3;
  float opacity = 0.8f;
  Color tintColor = Color::White();

protected:
  void Start() override;
  void Update() override;

private:
  MaterialPtr blurMaterial;
};

}  // namespace tesselko
