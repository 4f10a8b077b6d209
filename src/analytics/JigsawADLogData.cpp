/*
 * Spells each ad timing as the text that analytics receives, for use as a payload's trigger
 * timing.
 */
#include "analytics/JigsawADLogData.h"

namespace tesselko {

std::string JigsawADLogData::NameOf(TimingType timing) {
  switch (timing) {
    case TimingType::hint_1:
      return "hint_1";
    case TimingType::hint_2:
      return "hint_2";
    case TimingType::remove_watermark:
      return "remove_watermark";
    case TimingType::triple_diamonds:
      return "triple_diamonds";
    case TimingType::home_free_diamonds:
      return "home_free_diamonds";
    case TimingType::daily_reward_triple_diamonds:
      return "daily_reward_triple_diamonds";
    case TimingType::jigsaw_level_enter:
      return "jigsaw_level_enter";
    case TimingType::jigsaw_level_exit:
      return "jigsaw_level_exit";
    case TimingType::jigsaw_level_complete:
      return "jigsaw_level_complete";
    case TimingType::app_resume_from_background:
      return "app_resume_from_background";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer. Without
  // a default case, compilers can warn when a new timing has no name here.
  return {};
}

}  // namespace tesselko
