#pragma once

#include "engine/media/AudioClip.h"
#include "framework/repositories/ClipRepository.h"

namespace tesselko {

struct SerializedAudioData : NamedClips<AudioClipPtr> {
  // The share of a clip that must have played before the same name may sound again.
  float repeatThreshold = 0.2f;
};

struct AudioRepository : ClipRepository<SerializedAudioData> {
  // From the resources sounds/<name>.wav. Variants of one name are sounds/<name>.<number>.wav.
  static AudioRepository LoadShipped();
};

}  // namespace tesselko
