#pragma once

#include <string_view>

// Counts over the life of the installation, kept as integer preferences.
namespace tesselko::AnalyticCounters {

// Raised by AppAnalyticHandler::LogEventJigsawComplete alone. The journey and the reward popups go by it.
constexpr std::string_view CompletedPuzzles = "jigsaw_complete_num";
constexpr std::string_view PictureClicks = "click_picture_times";
constexpr std::string_view BannerRequests = "max_ad_request_count";
constexpr std::string_view BannersShown = "max_ad_show_success_count";
constexpr std::string_view BannerLoadFailures = "max_ad_load_fail_count";

// Gives the new count.
int Raise(std::string_view counter);
// True the first time it is asked for `key` in this installation.
bool ClaimOnce(std::string_view key);

}  // namespace tesselko::AnalyticCounters
