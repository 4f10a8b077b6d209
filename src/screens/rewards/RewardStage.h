#pragma once

#include <string>
#include <string_view>

#include "framework/kit/Kit.h"

// What the reward popups' layouts share.
namespace tesselko::RewardStage {

// Slowly turning rays and twinkling sparkles, centred on `parent`, to stand behind a prize.
void AddShine(Node& parent, Color color = Theme::Star);
// Art that springs up when shown and then sways.
Node& AddPrize(Node& parent, std::string name, std::string_view sprite, Vec2 size);

}  // namespace tesselko::RewardStage
