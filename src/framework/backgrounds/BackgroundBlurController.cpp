/*
 * Start keeps the image's material only if it uses the expected shader, and Update writes the
 * fields to it, so they can be changed at any time.
 */
#include "framework/backgrounds/BackgroundBlurController.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace tesselko {

void BackgroundBlurController::Start() {
  const auto* image = GetNode().Get<Image>();
  if (!image || !image->GetMaterial() || image->GetMaterial()->ShaderName() != ShaderName) {
    return Log::Error("Please assign a material with the BackgroundBlur shader!");
  }
  blurMaterial = image->GetMaterial();
}

void BackgroundBlurController::Update() {
  // Stays null when the check in Start failed.
  if (!blurMaterial) return;
  blurMaterial->SetFloat("_BlurSize", blurSize);
  blurMaterial->SetFloat("_Opacity", opacity);
  blurMaterial->SetColor("_TintColor", tintColor);
}

}  // namespace tesselko
