/*
 * Picks the sprite for an Image from a list of entries by language. The setters may be called
 * before the Image is bound: they store their entries, and UpdateImage does nothing until then.
 */
#include "framework/localization/LocalizedImage.h"

#include "engine/core/Log.h"

namespace tesselko {

bool LocalizedImage::Bind() {
  image = GetNode().Get<Image>();
  if (!image) {
    Log::Warning("LocalizedImage on {}: No Image component found!", GetNode().Name());
    return false;
  }
  // Must be read before the first UpdateImage, which may replace the Image's sprite.
  if (!defaultSprite) defaultSprite = image->GetSprite();
  return true;
}

void LocalizedImage::SetLanguageImages(std::vector<LanguageImageData> images) {
  languageImages = std::move(images);
  UpdateImage();
}

void LocalizedImage::AddLanguageImage(LanguageType language, Sprite sprite) {
  auto entry = std::ranges::find(languageImages, language, &LanguageImageData::language);
  if (entry == languageImages.end()) entry = languageImages.insert(entry, {language, {}});
  entry->sprite = std::move(sprite);
  UpdateImage();
}

void LocalizedImage::UpdateImage() {
  if (!image) return;
  const LanguageType language = LocalizationManager::Instance().CurrentLanguage();
  // An entry with an empty sprite is passed over, so it cannot blank the Image and the default
  // gets its turn.
  const auto entry = std::ranges::find_if(
      languageImages, [&](const LanguageImageData& data) { return data.language == language && data.sprite; });
  if (entry != languageImages.end()) {
    image->SetSprite(entry->sprite);
  } else if (useDefaultIfNotFound && defaultSprite) {
    image->SetSprite(defaultSprite);
  }
}

}  // namespace tesselko
