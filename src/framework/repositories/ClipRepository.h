#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Tesselko.h"
#include "engine/core/Random.h"

namespace tesselko {

// In place of a clip index: any one of them.
constexpr int RandomClip = -1;

// A name with the variants that may be played for it.
template <class Clip>
struct NamedClips {
  std::string id;
  std::vector<Clip> clips;

  // An empty clip when the index names none.
  Clip GetClip(int clipIndex) const {
    const int count = static_cast<int>(clips.size());
    if (clipIndex == RandomClip) clipIndex = Random::Shared().Range(0, count);
    return clipIndex >= 0 && clipIndex < count ? clips[clipIndex] : Clip{};
  }
};

template <class Entry>
struct ClipRepository {
  std::vector<Entry> data;

  // Null when there is none.
  const Entry* GetByName(std::string_view name) const {
    const auto found = std::ranges::find(data, name, &Entry::id);
    return found != data.end() ? &*found : nullptr;
  }
};

}  // namespace tesselko
