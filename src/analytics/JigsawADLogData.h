#pragma once

#include <optional>
#include <string>

namespace tesselko {

// The payload of the ad events. A member left absent is not sent.
struct JigsawADLogData {
  // Why an ad is requested. The names are what analytics receives.
  enum class TimingType {
    hint_1,
    hint_2,
    remove_watermark,
    triple_diamonds,
    home_free_diamonds,
    daily_reward_triple_diamonds,
    jigsaw_level_enter,
    jigsaw_level_exit,
    jigsaw_level_complete,
    app_resume_from_background,
  };

  std::optional<std::string> trigger_timing;
  std::optional<std::string> load_status;

  static std::string NameOf(TimingType timing);
  static JigsawADLogData For(TimingType timing) { return {.trigger_timing = NameOf(timing)}; }

  void Members(auto& member) {
    member("trigger_timing", trigger_timing);
    member("load_status", load_status);
  }
};

using AdTiming = JigsawADLogData::TimingType;

}  // namespace tesselko
