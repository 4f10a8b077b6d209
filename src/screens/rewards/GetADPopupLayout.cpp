/*
 * Builds the free stars popup: a shining picture, a title, a text and the watch button. The text
 * takes its number from GetADPopup::FreeStars, the constant that is also paid out, so the offer
 * and the payment agree.
 */
#include "screens/rewards/GetADPopup.h"
#include "screens/rewards/RewardStage.h"

namespace tesselko {
namespace {

constexpr float StageHeight = 500;
constexpr Vec2 ArtSize{560, 400};

}  // namespace

void BuildGetADPopup(Node& node) {
  auto& popup = node.Add<GetADPopup>();
  popup.mEnableCloseButton = true;
  const Kit::PopupCard card{popup};

  Node& stage = card.AddSlot("Stage", StageHeight);
  RewardStage::AddShine(stage);
  RewardStage::AddPrize(stage, "Art", "rewards/free_stars", ArtSize);
  card.AddTitle("Free Stars"_loc);
  card.AddText(Localize("Watch a short video and get {0} stars.", GetADPopup::FreeStars));
  popup.wacthAdButton = card.AddButton("Watch", "Watch"_loc, Kit::Rewarding, "smart_display");
}

}  // namespace tesselko
