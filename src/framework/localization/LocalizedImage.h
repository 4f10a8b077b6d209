#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "framework/localization/LocalizedElement.h"

namespace tesselko {

struct LanguageImageData {
  LanguageType language = LanguageType::English;
  Sprite sprite;
};

// Gives the Image on its node the sprite of the current language.
class LocalizedImage : public LocalizedElement {
public:
  void SetLanguageImages(std::vector<LanguageImageData> images);
  // Replaces the language's first entry when it has one.
  void AddLanguageImage(LanguageType language, Sprite sprite);
  void UpdateImage();

  // With none, the sprite that the Image has when this wakes.
  Sprite defaultSprite;
  // Off, a language without a sprite leaves the Image as it is.
  bool useDefaultIfNotFound = true;

private:
  bool Bind() override;
  void Refresh() override { UpdateImage(); }

  std::vector<LanguageImageData> languageImages;
  Handle<Image> image;
};

}  // namespace tesselko
