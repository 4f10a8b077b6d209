/*
 * Builds the reward popup once with the parts for every reward type and leaves it to
 * GetRewardPopup to switch them on and off. Alternatives share a place: the titles lie in one
 * band, the star pile and the gift on one stage, the amount and the lucky double text in the band
 * below. The album and the postcard stand outside the items group, because the popup hides that
 * group while the postcard flies.
 */
#include "engine/ui/layout/LinearLayout.h"
#include "framework/controls/NumTextComponent.h"
#include "framework/kit/PopIn.h"
#include "screens/journey/JourneyAwardPrefab.h"
#include "screens/rewards/GetRewardPopup.h"
#include "screens/rewards/RewardStage.h"
#include "screens/rewards/Sway.h"

namespace tesselko {
namespace {

constexpr float TitleHeight = 96;
constexpr float StageHeight = 540;
constexpr float AmountHeight = 160;
constexpr Vec2 DigitSize{84, 132};
constexpr Vec2 AmountStarSize{112};
constexpr Vec2 StarPileSize{560, 400};
constexpr Vec2 GiftSize{560, 460};
constexpr Vec2 AlbumSize{280};
constexpr float PostcardShare = 0.82f;
constexpr float PostcardSwayDegrees = 3;
constexpr Seconds PostcardSwayPeriod = 3.5f;

void AddTitles(GetRewardPopup& popup, Node& band) {
  const auto add = [&](std::string name, TextKey words) -> Node& {
    return Kit::Label(band, std::move(name), At::Fill(), words, Theme::Title.OneLine()).GetNode();
  };
  popup.congratulationTitalObj = add("CongratulationTitle", "Congratulations!"_loc);
  popup.dailyTitalObj = add("DailyTitle", "Daily Reward"_loc);
  popup.luckyDoubleTitalObj = add("LuckyDoubleTitle", "Lucky Double!"_loc);
}

NumTextComponent& AddAmount(Node& band) {
  Node& row = Kit::Group(band, "Amount");
  row.Add<LinearLayout>(AxisX);
  Kit::Art(row, "Star", At::Center(AmountStarSize), "common/star");
  auto& number = row.Add<NumTextComponent>();
  number.digitTemplate = {"Digit", [](Node& digit) { digit.SetSize(DigitSize).Add<Image>().SetRaycastTarget(false); }};
  number.addSprite = Sprite::Load("rewards/digit_plus");
  // The index is the digit itself, so numSprites[7] holds rewards/digit_7.
  for (std::size_t i = 0; i < number.numSprites.size(); ++i)
    number.numSprites[i] = Sprite::Load(fmt::format("rewards/digit_{}", i));
  return number;
}

void AddItems(GetRewardPopup& popup, Node& items) {
  Node& stage = Kit::Group(items, "Stage", At::TopBand(StageHeight, TitleHeight));
  RewardStage::AddShine(stage);
  popup.crystalObj = RewardStage::AddPrize(stage, "Stars", "rewards/star_pile", StarPileSize);
  popup.luckyDoubleObj = RewardStage::AddPrize(stage, "Gift", "rewards/lucky_gift", GiftSize);

  // The bands follow one another without gaps: the title takes 0 to 96, the stage 96 to 636 and
  // this one 636 to 796.
  Node& below = Kit::Group(items, "Below", At::TopBand(AmountHeight, TitleHeight + StageHeight));
  popup.numTextComponent = AddAmount(below);
  popup.luckyDoubleText = Kit::Label(below, "LuckyDoubleText", At::Fill(),
                                     "For the next 2 hours, every star you earn counts twice!"_loc, Theme::QuietBody)
                              .GetNode();
}

// Whichever buttons are shown share the row.
void AddButtons(GetRewardPopup& popup, Node& row) {
  row.Add<LinearLayout>(AxisX, LinearLayoutOptions{.spacing = Theme::Gap, .widths = ChildSize::Fill});
  // One group on the row lets a single alpha fade the buttons together.
  popup.mObjButtonGroup = row.Add<CanvasGroup>();
  const Placement place = At::Center({Kit::PopupCard::Width / 2, Theme::ButtonHeight});
  popup.shareButton = Kit::PillButton(row, "Share", place, "Share"_loc, Kit::Secondary, "share");
  popup.getButton = Kit::PillButton(row, "Claim", place, "Claim"_loc);
  // The label uses the constant that Pay multiplies by, so it reads ×3 as long as the video
  // triples the stars.
  popup.adGetButton = Kit::VideoButton(row, "Video", place, fmt::format("×{}", GetRewardPopup::VideoMultiplier));
  popup.closeButton = Kit::PillButton(row, "Close", place, "Great!"_loc);
}

}  // namespace

// The card keeps one size, so that nothing moves as the buttons come and the postcard goes.
void BuildGetRewardPopup(Node& node) {
  auto& popup = node.Add<GetRewardPopup>();
  const Kit::PopupCard card{popup};
  // The height is that of the three bands, a gap and the button row. With the buttons at the
  // bottom, the gap lies above them.
  Node& content = card.AddSlot("Content", TitleHeight + StageHeight + AmountHeight + Theme::Gap + Theme::ButtonHeight);

  popup.mItemGroup = Kit::Group(content, "Items");
  AddItems(popup, *popup.mItemGroup);
  AddTitles(popup, Kit::Group(content, "Titles", At::TopBand(TitleHeight)));
  AddButtons(popup, Kit::Group(content, "Buttons", At::BottomBand(Theme::ButtonHeight)));

  // Shares the bottom of the card with the buttons, which the popup hides before it shows the
  // album. Being added before the postcard, it lies behind it as the card flies in.
  popup.journeyAwardItem = Kit::Art(content, "Album", At::Bottom(AlbumSize), "rewards/album").GetNode();
  popup.journeyAwardItem->Add<PopIn>();

  // The same band as the stage of the items, so the postcard appears where the star pile would.
  Node& postcard = Kit::Group(content, "PostcardStage", At::TopBand(StageHeight, TitleHeight))
                       .AddChild("Postcard", BuildJourneyAwardPrefab);
  // Made smaller through its size and not its scale, because ShowPostcard resets the scale to 1
  // and the flight animates it.
  postcard.SetSize(PostcardSize * PostcardShare).Add<Sway>(PostcardSwayDegrees, PostcardSwayPeriod);
  // Touches pass through the postcard to whatever lies behind it.
  postcard.Add<CanvasGroup>().SetBlocksRaycasts(false);
  popup.journeyAward = postcard.Get<JourneyAwardPrefab>();
}

}  // namespace tesselko
