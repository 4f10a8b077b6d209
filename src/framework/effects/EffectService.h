#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneSingleton.h"
#include "framework/repositories/ClipRepository.h"

namespace tesselko {

// Shows the named effects of the effect repository (StockEffects.h), each of which removes itself when its time is
// up. An unknown name is logged.
class EffectService : public Component, public SceneSingleton<EffectService> {
public:
  void PlayEffect(std::string_view name, Node& parent, Vec2 localPosition = {}, int clipIndex = 0);
  // The sparkle of a piece that has found its place.
  void PlayStarEffect(Node& parent, Vec2 worldPosition, Vec2 scale);

  std::string starEffectName = "snap";

protected:
  void Awake() override { ClaimInstance(); }
};

}  // namespace tesselko
