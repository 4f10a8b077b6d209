/*
 * Holds the texts that go out as analytics event names, for the senders to pass to
 * AppAnalyticHandler. Some have a second duty: AnalyticCounters::ClaimOnce takes them as
 * preference keys, so changing such a text renames the event and also lets an installation that
 * has already sent it send it once more. The revenue events are not listed here, as
 * AdRevenueTracker spells those itself. The views point at string literals, which live as long as
 * the program, so they can be kept without a copy.
 */
#pragma once

#include <string_view>

// Each constant is spelt as its event, so a search for an event finds its sender.
namespace tesselko::AppAnalyticEventName {

constexpr std::string_view app_launch_screen_show = "app_launch_screen_show";
constexpr std::string_view sdk_init_complete = "sdk_init_complete";
constexpr std::string_view home_screen_show = "home_screen_show";
constexpr std::string_view level_1_click = "level_1_click";
constexpr std::string_view level_2_click = "level_2_click";
constexpr std::string_view level_3_click = "level_3_click";
constexpr std::string_view level_4_click = "level_4_click";
// Has three uses in the sender: the event, the preference that marks it as sent, and the name from
// which the attribution token is made.
constexpr std::string_view first_drag_from_bottom = "first_drag_from_bottom";
constexpr std::string_view drag_from_bottom = "drag_from_bottom";
// Event and preference mark, but no attribution event goes with it.
constexpr std::string_view first_drag_in_board = "first_drag_in_board";
constexpr std::string_view drag_in_board = "drag_in_board";
// Claimed before second_piece_snap. Both marks are kept separately, so the two snaps may fall in
// different games or launches.
constexpr std::string_view first_piece_snap = "first_piece_snap";
constexpr std::string_view piece_snap = "piece_snap";
// Claimed only when first_piece_snap is already marked, so it stands for the next snap reported
// after that one.
constexpr std::string_view second_piece_snap = "second_piece_snap";
constexpr std::string_view level_1_complete = "level_1_complete";
constexpr std::string_view level_2_complete = "level_2_complete";
constexpr std::string_view level_3_complete = "level_3_complete";
constexpr std::string_view level_4_complete = "level_4_complete";
constexpr std::string_view banner_show_once = "banner_show_once";
constexpr std::string_view banner_click = "banner_click";
constexpr std::string_view library_page_show = "library_page_show";
constexpr std::string_view daily_page_show = "daily_page_show";
constexpr std::string_view collections_page_show = "collections_page_show";
constexpr std::string_view my_puzzles_page_show = "my_puzzles_page_show";
constexpr std::string_view hint_item_received = "hint_item_received";
constexpr std::string_view hint_item_used = "hint_item_used";
constexpr std::string_view puzzle_save_click = "puzzle_save_click";
constexpr std::string_view puzzle_share_click = "puzzle_share_click";
constexpr std::string_view remove_watermark_click = "remove_watermark_click";
constexpr std::string_view rating_popup_show = "rating_popup_show";
constexpr std::string_view rating_submit = "rating_submit";
constexpr std::string_view settings_page_show = "settings_page_show";
constexpr std::string_view settings_toggle_change = "settings_toggle_change";
constexpr std::string_view jigsaw_session_end = "jigsaw_session_end";
constexpr std::string_view image_cover_show = "image_cover_show";
constexpr std::string_view image_cover_click = "image_cover_click";
constexpr std::string_view piece_count_page_show = "piece_count_page_show";
constexpr std::string_view piece_count_confirm_click = "piece_count_confirm_click";
constexpr std::string_view jigsaw_page_enter = "jigsaw_page_enter";
constexpr std::string_view jigsaw_complete = "jigsaw_complete";
constexpr std::string_view reward_ad_entry_show = "reward_ad_entry_show";
constexpr std::string_view reward_ad_preload = "reward_ad_preload";
constexpr std::string_view reward_ad_trigger = "reward_ad_trigger";
constexpr std::string_view reward_ad_show = "reward_ad_show";
constexpr std::string_view reward_ad_click = "reward_ad_click";
constexpr std::string_view reward_ad_rewarded = "reward_ad_rewarded";
constexpr std::string_view interstitial_ad_preload = "interstitial_ad_preload";
constexpr std::string_view interstitial_ad_trigger = "interstitial_ad_trigger";
constexpr std::string_view interstitial_ad_show = "interstitial_ad_show";
constexpr std::string_view interstitial_ad_click = "interstitial_ad_click";
constexpr std::string_view interstitial_ad_close = "interstitial_ad_close";
// Carries the banner counters as they stand, at 20, 40, 60 banners shown and so on.
constexpr std::string_view banner_ad_batch_report = "banner_ad_batch_report";
constexpr std::string_view travel_popup_show = "travel_popup_show";
// In attribution this click is tracked under the token of travel_popup_show.
constexpr std::string_view travel_popup_click = "travel_popup_click";
constexpr std::string_view travel_page_show = "travel_page_show";
// Sent with the same parameters as travel_level_complete, so the two can be compared level by
// level.
constexpr std::string_view travel_level_enter = "travel_level_enter";
constexpr std::string_view travel_level_complete = "travel_level_complete";
constexpr std::string_view travel_complete = "travel_complete";
// The four postcard events share one set of parameters: the journey and the level number.
constexpr std::string_view postcard_obtained = "postcard_obtained";
constexpr std::string_view award_page_show = "award_page_show";
constexpr std::string_view postcard_click_view = "postcard_click_view";
constexpr std::string_view postcard_click_save = "postcard_click_save";
constexpr std::string_view postcard_click_share = "postcard_click_share";
// This and travel_rv_ad_show carry just the trigger timing, without the id or name of a journey.
constexpr std::string_view travel_int_ad_show = "travel_int_ad_show";
constexpr std::string_view travel_rv_ad_show = "travel_rv_ad_show";
constexpr std::string_view edge_pieces_guide = "edge_pieces_guide";
constexpr std::string_view clean_board_guide = "clean_board_guide";
constexpr std::string_view hint_tool_guide = "hint_tool_guide";
constexpr std::string_view view_original_guide = "view_original_guide";
constexpr std::string_view switch_background_guide = "switch_background_guide";

}  // namespace tesselko::AppAnalyticEventName
