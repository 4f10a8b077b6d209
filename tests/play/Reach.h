#pragma once

#include <algorithm>
#include <vector>

#include "Tesselko.h"
#include "engine/ui/EventSystem.h"
#include "support/Hand.h"

namespace tesselko {

// The components below `root` whose middle a finger would meet, in reading order.
template <class T>
std::vector<T*> WithinReach(const Node& root) {
  auto found = root.GetAllInChildren<T>();
  std::erase_if(found, [](const T* part) {
    const Node* hit = EventSystem::RaycastTop(ScreenCenterOf(part->GetNode()));
    return !hit || !hit->IsWithin(part->GetNode());
  });
  std::ranges::sort(
      found, {}, [](const T* part) { return std::pair{-part->GetNode().Position().y, part->GetNode().Position().x}; });
  return found;
}

}  // namespace tesselko
