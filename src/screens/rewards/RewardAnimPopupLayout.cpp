#include "framework/kit/Kit.h"
#include "screens/rewards/RewardAnimPopup.h"

namespace tesselko {
namespace {

constexpr Vec2 ItemSize{64};
// The spray goes to the right, so it starts left of the middle.
constexpr Vec2 SprayOffset{-86, 130};
// It covers the home tab's counter, which already shows the new balance.
constexpr Vec2 CounterSize{304, 112};
constexpr Vec2 CounterMargin{132, (Theme::HeaderHeight - CounterSize.y) / 2};
constexpr Vec2 CounterStarSize{84};
constexpr float CounterPadding = 18;
constexpr Vec2 AwardSize{560, 400};

}  // namespace

void BuildRewardAnimPopup(Node& node) {
  auto& popup = node.Add<RewardAnimPopup>();
  popup.awardPanelItem =
      Kit::Art(Kit::PopupScrim(popup), "Award", At::Center(AwardSize), "rewards/star_pile").GetNode();

  // Outside the body, whose scaling would move the two ends of the flight.
  popup.sprayOrigin = Kit::Group(node, "SprayOrigin", At::Center({}, SprayOffset));
  Node& counter =
      Kit::Card(Kit::SafeArea(node), "Counter", At::TopRight(CounterSize, CounterMargin), Image::FullyRound);
  popup.gemItem = counter;
  popup.targetRectTrans = Kit::Art(counter, "Star", At::Left(CounterStarSize, CounterPadding), "common/star").GetNode();
  const Insets besideStar{.left = CounterStarSize.x + CounterPadding, .right = CounterPadding};
  popup.countText = Kit::Label(counter, "Count", At::Fill(besideStar), "", Theme::Number.Sized(56));

  popup.itemTemplate = {"FlyingStar", [](Node& item) { Kit::Art(item, "Star", At::Center(ItemSize), "common/star"); }};
}

}  // namespace tesselko
