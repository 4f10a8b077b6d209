/*
 * Builds the rating popup's card and fills the handles that FavorablePopup works through. The
 * stars are appended in index order, because the popup takes a star's place in that list as its
 * rating. The title is created empty, since the popup sets its text in Awake.
 */
#include "engine/ui/layout/LayoutElement.h"
#include "framework/kit/PopIn.h"
#include "screens/rewards/FavorablePopup.h"
#include "screens/rewards/RewardStage.h"
#include "screens/tutorials/FingerLayout.h"

namespace tesselko {
namespace {

constexpr int StarCount = 5;
constexpr Vec2 StarSize{128};
constexpr float StarRowHeight = 170;
constexpr Vec2 HeartSize{420, 340};
constexpr float StageHeight = 420;
constexpr Color HeartGlow = Color::Hex(0xFFB3C3);
constexpr Vec2 CloseSize{88};
constexpr Vec2 CloseMargin{28};
constexpr float FingerScale = 0.75f;
// Clear of the button's label.
constexpr Vec2 OkFingerOffset{200, -10};

FavorableStarItem& AddStar(Node& row, int index) {
  Node& cell = Kit::Group(row, fmt::format("Star{}", index + 1), At::Column(index, StarCount));
  Kit::Art(cell, "Empty", At::Center(StarSize), "common/star-empty");
  auto& item = cell.Add<FavorableStarItem>();
  item.btn = Kit::Pressable(cell);
  // The empty star below stays visible; selecting merely shows this one on top of it.
  item.starSelect = Kit::Art(cell, "Selected", At::Center(StarSize), "common/star").GetNode();
  item.starSelect->Add<PopIn>();
  item.SetSelect(false);
  return item;
}

Node& AddFinger(Node& target, std::string name, Vec2 offset = {}) {
  return target.AddChild(std::move(name), BuildFinger).SetAnchoredPosition(offset).SetLocalScale(FingerScale);
}

}  // namespace

void BuildFavorablePopup(Node& node) {
  auto& popup = node.Add<FavorablePopup>();
  const Kit::PopupCard card{popup};

  Node& stage = card.AddSlot("Stage", StageHeight);
  RewardStage::AddShine(stage, HeartGlow);
  RewardStage::AddPrize(stage, "Heart", "rewards/rating_heart", HeartSize);
  popup.tital = card.AddTitle("");
  card.AddText("Tap a star to tell us how we are doing."_loc);

  // The stars lie in front of the button below them, so that their finger does too.
  Node& controls = card.AddSlot("Controls", StarRowHeight + 2 * Theme::Gap + Theme::ButtonHeight);
  // The slot holds the star row, the button and two gaps, so with the stars at the top and the
  // button at the bottom both gaps fall between them.
  popup.btnOK = Kit::PillButton(controls, "OK", At::BottomBand(Theme::ButtonHeight), "OK"_loc);
  popup.okFinger = AddFinger(popup.btnOK->GetNode(), "OkFinger", OkFingerOffset);
  Node& row = Kit::Group(controls, "Stars", At::TopBand(StarRowHeight));
  for (int i = 0; i < StarCount; ++i) popup.starItems.emplace_back(AddStar(row, i));
  // Hangs on the last star, so it points at the highest rating.
  popup.starFinger = AddFinger(popup.starItems.back()->GetNode(), "StarFinger");

  popup.closeBtn = Kit::IconButton(card.Card(), "Close", At::TopRight(CloseSize, CloseMargin), "close",
                                   {Theme::Page, Theme::QuietInk});
  // The card's layout stacks its children; ignoring this one leaves it in its corner.
  popup.closeBtn->GetNode().Add<LayoutElement>().SetIgnored();
}

}  // namespace tesselko
