/*
 * Builds a picture's record with a random identity and looks up its cuts by settings id.
 */
#include "framework/repositories/PuzzleInfoObject.h"

#include <limits>

#include "engine/core/Random.h"

namespace tesselko {

PuzzleInfoPtr PuzzleInfoObject::Create(TexturePtr puzzleTexture, std::vector<PuzzleSettingsPtr> options) {
  // FindSettings reads through each option without a check, so nulls must not get into the list.
  std::erase(options, nullptr);
  auto info = std::make_shared<PuzzleInfoObject>();
  info->puzzleTexture = std::move(puzzleTexture);
  info->options = std::move(options);
  info->ResetSeed();
  info->ResetID();
  return info;
}

PuzzleSettingsPtr PuzzleInfoObject::FindSettings(std::string_view settingsId) const {
  for (const PuzzleSettingsPtr& option : options) {
    if (option->puzzleSettings.id == settingsId) return option;
  }
  return nullptr;
}

void PuzzleInfoObject::ResetSeed() {
  seed = Random::Shared().Range(0, std::numeric_limits<int>::max());
}

void PuzzleInfoObject::ResetID() {
  id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : id) {
    // The 4 and the dashes stay as they are. A digit put in here is never a y, so the next test
    // leaves it alone.
    if (digit == 'x') digit = "0123456789abcdef"[Random::Shared().Range(0, 16)];
    if (digit == 'y') digit = "89ab"[Random::Shared().Range(0, 4)];
  }
}

}  // namespace tesselko
