#pragma once

#include <algorithm>
#include <typeindex>
#include <vector>

#include "Tesselko.h"
#include "engine/core/TypeName.h"
#include "engine/scene/NodeTemplate.h"

namespace tesselko {

// The overlays that come with a scene, for the types that OverlayTemplates has no recipe for.
class UIRepository {
public:
  template <class T>
  void Add(Node::Builder build) {
    dynamicOverlays.push_back({typeid(T), {TypeName<T>(), std::move(build)}});
  }

  // Null when there is none.
  const NodeTemplate* GetOverlay(std::type_index type) const {
    const auto found = std::ranges::find(dynamicOverlays, type, &Entry::type);
    return found != dynamicOverlays.end() ? &found->recipe : nullptr;
  }

private:
  struct Entry {
    std::type_index type;
    NodeTemplate recipe;
  };

  std::vector<Entry> dynamicOverlays;
};

}  // namespace tesselko
