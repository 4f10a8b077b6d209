#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Tesselko.h"
#include "content/net/NetResult.h"
#include "content/records/JourneyRecords.h"
#include "engine/core/Task.h"
#include "engine/gfx/Texture.h"

namespace tesselko {

struct JourneyLocalTextures {
  TexturePtr Bg;
  TexturePtr Award;
  TexturePtr Normal;
};

// Supplies the three pictures that dress the journey's map. Each journey keeps its own copies on disk, so a map that
// has been seen once shows without the network.
class JourneyTextureLoader {
public:
  static JourneyTextureLoader& Instance();

  // Loads the pictures in turn and stops at the first that fails. It always ends with a result and never throws.
  Task<NetResult<std::optional<JourneyLocalTextures>>> EnsureJourneyTextures(std::optional<JourneyData> journey);
  // From `file` when that holds a picture, else from `url`, which is then kept in `file`.
  static Task<NetResult<TexturePtr>> LoadSingleTexture(std::string url, std::filesystem::path file);

  // The last of each that loaded, which after a failure may be an earlier journey's; null until one has.
  TexturePtr bg;
  TexturePtr awardIcon;
  TexturePtr normalIcon;
};

}  // namespace tesselko
