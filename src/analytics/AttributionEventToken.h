#pragma once

#include <optional>
#include <string>
#include <string_view>

// The tokens by which the attribution service knows our events. They are settings of the deployment.
namespace tesselko::AttributionEventToken {

// Converts to the token of its event, or to an empty text when the deployment has none.
struct Token {
  std::string_view event;

  operator std::string() const;
};

constexpr Token first_drag_from_bottom{"first_drag_from_bottom"};
constexpr Token first_piece_snap{"first_piece_snap"};
constexpr Token second_piece_snap{"second_piece_snap"};
constexpr Token image_cover_show{"image_cover_show"};
constexpr Token image_cover_click{"image_cover_click"};
constexpr Token piece_count_page_show{"piece_count_page_show"};
constexpr Token piece_count_confirm_click{"piece_count_confirm_click"};
constexpr Token jigsaw_page_enter{"jigsaw_page_enter"};
constexpr Token jigsaw_complete{"jigsaw_complete"};
constexpr Token travel_popup_show{"travel_popup_show"};
constexpr Token travel_page_show{"travel_page_show"};
constexpr Token travel_level_enter{"travel_level_enter"};
constexpr Token travel_level_complete{"travel_level_complete"};
constexpr Token travel_complete{"travel_complete"};
constexpr Token postcard_obtained{"postcard_obtained"};
constexpr Token award_page_show{"award_page_show"};
constexpr Token postcard_click_view{"postcard_click_view"};
constexpr Token postcard_click_save{"postcard_click_save"};
constexpr Token postcard_click_share{"postcard_click_share"};
constexpr Token travel_int_ad_show{"travel_int_ad_show"};
constexpr Token travel_rv_ad_show{"travel_rv_ad_show"};
constexpr Token reward_ad_show{"reward_ad_show"};
constexpr Token interstitial_ad_show{"interstitial_ad_show"};
constexpr Token appopen_ad_show{"appopen_ad_show"};
constexpr Token edge_pieces_guide{"edge_pieces_guide"};
constexpr Token clean_board_guide{"clean_board_guide"};
constexpr Token hint_tool_guide{"hint_tool_guide"};
constexpr Token view_original_guide{"view_original_guide"};
constexpr Token switch_background_guide{"switch_background_guide"};

// For 1, 2, 3, 4, 5, 7, 10, 15, 20, 25 and 30 completed puzzles.
std::optional<std::string> GetLevelCompleteToken(int level);
// For 2, 5, 10, 20, 30, 40, 50 and 60 minutes of play on the first day.
std::optional<std::string> GetPlayTimeToken(int minutes);

}  // namespace tesselko::AttributionEventToken
