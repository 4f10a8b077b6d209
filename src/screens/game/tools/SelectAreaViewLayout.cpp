// The region picker: a card on a scrim, which grows downward to hold the two buttons of region mode.

#include "framework/kit/PopIn.h"
#include "screens/game/tools/AreaBtn.h"
#include "screens/game/tools/SelectAreaView.h"
#include "screens/game/tools/ToolLayouts.h"

namespace tesselko::ToolLayouts {
namespace {

// Canvas units.
constexpr float CardWidth = 1016;
constexpr float CardPadding = 48;
// 1016 - 2 * 48 = 920, a square that leaves the padding on both sides.
constexpr float PictureSize = CardWidth - 2 * CardPadding;
// 1221 - 920 - 48 = 253 from the top of the card, which leaves exactly the padding under the
// picture while the card has its lower height.
constexpr float PictureTop = SelectAreaView::DisabledRegionBarHeight - PictureSize - CardPadding;
constexpr Vec2 MarkSize{108};

void BuildAreaButton(Node& node) {
  auto& area = node.Add<AreaBtn>();
  area.buttonImage = node.Add<Image>();
  area.areaBtn = node.Add<Button>();

  area.numObj = Kit::Pill(node, "Number", At::Center(MarkSize), Theme::Scrim).GetNode();
  area.num = Kit::Label(*area.numObj, "Label", At::Fill(), "", Theme::Title.Tinted(Color::White()));
  area.finish = Kit::Pill(node, "Finished", At::Center(MarkSize), Theme::Done).GetNode();
  Kit::Icon(*area.finish, "Icon", At::Center({72, 72}), "check", Color::White());
}

}  // namespace

SelectAreaView& BuildRegionPicker(Node& screen) {
  Image& scrim = Kit::Box(screen, "RegionPicker", At::Fill(), Theme::Scrim);
  // The scrim covers the screen and takes the touches that miss the card, so they do not reach
  // what lies behind.
  scrim.SetRaycastTarget(true);
  Node& node = scrim.GetNode();
  auto& picker = node.Add<SelectAreaView>();

  Node& card =
      Kit::Card(node, "Card", At::Center({CardWidth, SelectAreaView::DisabledRegionBarHeight}), Theme::PopupRadius);
  card.Add<PopIn>(0.9f);
  // ShowRegionModeControls sets the height of this node, so it has to be the card itself.
  picker.barBg = card;
  Kit::Label(card, "Title", At::TopBand(90, 52, 160), "Choose an area"_loc, Theme::Title.OneLine());
  Kit::Label(card, "Text", At::TopBand(70, 146, CardPadding), "Solve the picture one area at a time"_loc,
             Theme::QuietBody.OneLine());
  picker.closeBtn =
      Kit::IconButton(card, "Close", At::TopRight(Vec2(Theme::TouchSize), Vec2(Theme::Gap)), "close", Kit::Bare);

  picker.puzzleImage = Kit::Group(card, "Picture", At::Top(Vec2(PictureSize), PictureTop)).Add<RawImage>();
  picker.puzzleImage->SetCropToFill(true);
  // Only the recipe is stored here. BuildAreas makes one node from it for each area.
  picker.areaBtn = {"areaBtn", BuildAreaButton};

  const Placement lower = At::Bottom({PictureSize, Theme::ButtonHeight}, 60);
  // Stands one button and one gap above the lower one. Both hang from the card's bottom edge and
  // so follow it when the height goes from 1221 to 1575.
  picker.continueBtn =
      Kit::PillButton(card, "Continue", lower.Moved({0, Theme::ButtonHeight + Theme::Gap}), "Continue"_loc);
  picker.turnOffBtn = Kit::PillButton(card, "TurnOff", lower, "Turn off areas"_loc, Kit::Secondary);

  // Hidden only after the handles are set, since Awake uses the buttons, the picture and the card.
  node.SetActive(false);
  return picker;
}

}  // namespace tesselko::ToolLayouts
