#pragma once

#include "engine/scene/NodeTemplate.h"
#include "framework/repositories/ClipRepository.h"

namespace tesselko {

struct SerializedEffectData : NamedClips<NodeTemplate> {
  // How long a copy lives.
  Seconds duration = 1;
};

using EffectRepository = ClipRepository<SerializedEffectData>;

}  // namespace tesselko
