#pragma once

#include <optional>
#include <string_view>

#include "screens/game/BoardProgress.h"

namespace tesselko {

// Each names an effect and its sound.
namespace Praise {
constexpr std::string_view Good = "good";
constexpr std::string_view Great = "great";
constexpr std::string_view Excellent = "excellent";
}  // namespace Praise

// The milestones of one game that have had their praise.
struct PlayEffectData {
  bool isAllCornerEffectPlayed = false;
  bool isAnySideAllCornerEffectPlayed = false;
  bool is20PercentEffectPlayed = false;
  bool is60PercentEffectPlayed = false;
  bool is85PercentEffectPlayed = false;

  // Uses up every milestone that has been reached, and gives the praise for the most important of the new ones.
  std::optional<std::string_view> Reach(const BoardProgress& progress) {
    std::optional<std::string_view> praise;
    const auto milestone = [&praise](bool& isPlayed, bool isReached, std::string_view name) {
      if (isPlayed || !isReached) return;
      isPlayed = true;
      if (!praise) praise = name;
    };
    milestone(isAllCornerEffectPlayed, progress.hasWholeBorder, Praise::Good);
    milestone(is85PercentEffectPlayed, progress.percent >= 85, Praise::Excellent);
    milestone(isAnySideAllCornerEffectPlayed, progress.hasWholeSide, Praise::Great);
    milestone(is20PercentEffectPlayed, progress.percent >= 20, Praise::Great);
    milestone(is60PercentEffectPlayed, progress.percent >= 60, Praise::Great);
    return praise;
  }
};

}  // namespace tesselko
