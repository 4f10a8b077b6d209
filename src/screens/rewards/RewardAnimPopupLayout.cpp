#include "framework/kit/Kit.h"
#include "screens/rewards/RewardAnimPopup.h"

namespace tesselko {
namespace {

constexpr Vec2 ItemSize{64};
// The spray goes to the right, so it starts left of the middle.
constexpr Vec2 SprayOffset{-86, 130};
constexpr Vec2 CounterSize{340, 124};
constexpr float CounterMargin = 200;
constexpr Vec2 CounterStarSize{92};
constexpr float CounterPadding = 20;
constexpr Vec2 AwardSize{560, 400};

}  // namespace

void BuildRewardAnimPopup(Node& node) {
  auto& popup = node.Add<RewardAnimPopup>();
  popup.awardPanelItem =
      Kit::Art(Kit::PopupScrim(popup), "Award", At::Center(AwardSize), "rewards/star_pile").GetNode();

  // Outside the body, whose scaling would move the two ends of the flight.
  popup.sprayOrigin = Kit::Group(node, "SprayOrigin", At::Center({}, SprayOffset));
  Node& counter = Kit::Card(Kit::SafeArea(node), "Counter", At::Top(CounterSize, CounterMargin), Image::FullyRound);
  popup.gemItem = counter;
  popup.targetRectTrans = Kit::Art(counter, "Star", At::Left(CounterStarSize, CounterPadding), "common/star").GetNode();
  const Insets besideStar{.left = CounterStarSize.x + CounterPadding, .right = CounterPadding};
  popup.countText = Kit::Label(counter, "Count", At::Fill(besideStar), "", Theme::Title.OneLine());

  popup.itemTemplate = {"FlyingStar", [](Node& item) { Kit::Art(item, "Star", At::Center(ItemSize), "common/star"); }};
}

}  // namespace tesselko
