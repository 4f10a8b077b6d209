/*
 * Restores the saved theme, follows the toggles, and paints everything the theme reaches. Start
 * connects the toggles and applies the saved choice; a tap goes through Choose, which applies,
 * saves and reports it. Both end in ApplyTheme, which loads the pictures, sets the light or dark
 * look, and derives the sheet and bottom colours from what was loaded. The handles and lists it
 * paints through must be filled before Start.
 */
#include "screens/game/tools/PuzzleThemeChangePanel.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/controls/CustomStateButton.h"
#include "framework/kit/Theme.h"
#include "framework/messaging/MessageBus.h"
#include "screens/game/tools/ThemeColors.h"
#include "screens/game/tools/ToolReports.h"

namespace tesselko {
namespace {

struct ThemeLook {
  Color shadow;
  // In place of a picture that is missing.
  Color fallback = Color::White();
  bool isDark = false;
};

constexpr std::array<ThemeLook, PuzzleThemeChangePanel::ThemeCount> Looks{{
    {.shadow = Color::Hex(0xEFEFEF), .fallback = Color::Hex(0xF7F7F7)},  // paper
    {.shadow = Color::Hex(0xAFCEB7), .fallback = Color::Hex(0xCAE3D2)},  // mint
    {.shadow = Color::Hex(0xC1B5D3), .fallback = Color::Hex(0xD6CDE7)},  // lavender
    {.shadow = Color::Hex(0x574228)},                                    // oak
    {.shadow = Color::Hex(0x52331D)},                                    // leather
    {.shadow = Color::Hex(0x9A8A7B)},                                    // linen
    {.shadow = Color::Hex(0x253D57)},                                    // denim
    {.shadow = Color::Hex(0x5C7615)},                                    // felt
    {.shadow = Color::Hex(0x1F2022), .isDark = true},                    // slate
}};

constexpr Color DarkPanelColor = Color::Black().WithAlpha(127 / 255.0f);

// `type` is "bg" or "barbg".
void SetPicture(int index, std::string_view type, Image& image) {
  const std::string path = fmt::format("UI/{0}/Frame{1}", type, index);
  Log::Info("{}", path);
  image.SetSprite(Sprite::Load(path));
  // White leaves the sprite's own colours unchanged.
  image.SetColor(image.GetSprite() ? Color::White() : Looks[index].fallback);
}

}  // namespace

void PuzzleThemeChangePanel::Start() {
  const std::vector<Toggle*> toggles = toggleGroupObj->GetAllInChildren<Toggle>();
  // Looks is indexed by theme, so toggles past ThemeCount stay unconnected.
  const int count = std::min(static_cast<int>(toggles.size()), ThemeCount);
  if (count == 0) return Log::Warning("PuzzleThemeChangePanel has no theme toggles assigned.");

  // The saved index may not fit the toggles there are: 8 with 6 toggles becomes 5.
  const int chosen = Clamp(Preferences::GetInt(SelectedThemeIndexKey), 0, count - 1);
  for (int index = 0; index < count; ++index) {
    Toggle& toggle = *toggles[index];
    toggle.GetNode().SetName(std::to_string(index));
    // Set silently and before connecting, so that restoring a theme neither saves nor reports it.
    toggle.SetIsOnWithoutNotify(index == chosen);
    toggle.onValueChanged.Connect(*this, [this, index](bool isOn) {
      // The toggle that goes off signals too, and must not apply its theme.
      if (isOn) Choose(index);
    });
  }
  ApplyTheme(chosen);
}

void PuzzleThemeChangePanel::ClosePanel() {
  // Hides the first child only, so the panel's own node stays active.
  GetNode().Child(0).SetActive(false);
  MessageBus::Publish(GameMessage::CloseChangeBgViewByCloseBtn);
}

void PuzzleThemeChangePanel::Choose(int index) {
  ApplyTheme(index);
  Preferences::SetInt(SelectedThemeIndexKey, index);
  Preferences::Flush();
  // Reports count themes from 1, so index 0 is told as 1.
  if (auto* reports = GetNode().GetInParents<ToolReports>()) reports->LogEventBackGroundUse(index + 1);
}

void PuzzleThemeChangePanel::ApplyTheme(int index) {
  // The pictures come first, because GetCurrentThemeColor samples the sprites they leave behind.
  SetPicture(index, "bg", *imgBG);
  for (Image* bar : {imgBarBG, selectViewBG}) SetPicture(index, "barbg", *bar);

  const ThemeLook& look = Looks[index];
  for (Image* panel : imgColorBGList) panel->SetColor(look.isDark ? DarkPanelColor : Color::White());
  for (Graphic* icon : iconList) icon->SetColor(look.isDark ? Color::White() : Theme::Ink);
  backBtnImage->SetSprite(look.isDark ? blackBackBtnSprite : backBtnSprite);
  for (CustomStateButton* button : toolButtonList) button->SetTheme(look.isDark);
  // Also set before GetCurrentThemeColor, which may fall back on this colour.
  imgShadowBG->SetColor(look.shadow);

  const Color themeColor = GetCurrentThemeColor();
  sheetBG->SetColor(themeColor);
  // Without a sprite the bar shows the plain colour.
  bottomThemeBG->SetSprite({});
  bottomThemeBG->SetColor(ThemeColors::CreateBottomColor(themeColor));
}

// Samples the bar's sprite, or the background's when the bar has none. If that yields nothing, the
// first of the two images without a sprite gives its fallback colour. When both have sprites but
// the sample fails, the shadow colour is used.
Color PuzzleThemeChangePanel::GetCurrentThemeColor() const {
  const Sprite& picture = imgBarBG->GetSprite() ? imgBarBG->GetSprite() : imgBG->GetSprite();
  if (const auto sampled = ThemeColors::TrySampleSpriteColor(picture)) return *sampled;
  for (const Image* image : {imgBarBG, imgBG}) {
    if (!image->GetSprite()) return image->GetColor();
  }
  return imgShadowBG->GetColor();
}

}  // namespace tesselko
