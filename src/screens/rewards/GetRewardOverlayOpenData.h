#pragma once

#include <optional>

#include "content/records/JourneyRecords.h"
#include "framework/menu/MenuOverlayOpenData.h"

namespace tesselko {

struct GetRewardOverlayOpenData : MenuOverlayOpenData {
  enum class RewardType { CompletePuzzle, Daily, JourneyAward, LuckyDouble };

  GetRewardOverlayOpenData(int amount, RewardType type, std::optional<JourneyAwardData> award = {})
      : rewardAmount(amount), rewardType(type), journeyAwardData(std::move(award)) {}

  // In stars, before the lucky double and the video multiply it.
  int rewardAmount;
  RewardType rewardType;
  std::optional<JourneyAwardData> journeyAwardData;
};

}  // namespace tesselko
