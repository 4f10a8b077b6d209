#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Tesselko.h"
#include "engine/gfx/Texture.h"
#include "framework/repositories/ContentAssets.h"

namespace tesselko {

// A built-in picture, with the piece counts it is offered at.
class PuzzleInfoObject {
public:
  // With a fresh id and seed. Null options are left out.
  static PuzzleInfoPtr Create(TexturePtr puzzleTexture, std::vector<PuzzleSettingsPtr> options);

  // Null when it is not offered.
  PuzzleSettingsPtr FindSettings(std::string_view settingsId) const;

  void ResetSeed();
  // A random GUID.
  void ResetID();

  std::string id;
  TexturePtr puzzleTexture;
  std::vector<PuzzleSettingsPtr> options;
  int seed = 0;
};

}  // namespace tesselko
