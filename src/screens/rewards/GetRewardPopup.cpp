/*
 * Shows one reward and pays it out. Open copies the data, clears the paid flag and lets the reward
 * type choose the title, the picture and the buttons, which fade in after a delay. Claim and the
 * video both go through Pay, which lets the first of them through and turns away the rest. Stars
 * then fly in and the popup closes, while a postcard first flies into the album and the popup
 * opens again with the same data as a completed puzzle.
 */
#include "screens/rewards/GetRewardPopup.h"

#include "ads/AdMediationWrapper.h"
#include "analytics/AppAnalyticHandler.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/tween/Tweens.h"
#include "framework/controls/NumTextComponent.h"
#include "framework/menu/MenuController.h"
#include "framework/messaging/EventQueueManager.h"
#include "framework/messaging/MessageBus.h"
#include "framework/util/SaveShareUtils.h"
#include "progress/journey/JourneyDataManager.h"
#include "saves/SaveAppService.h"
#include "screens/journey/JourneyAwardPrefab.h"
#include "screens/rewards/RewardAnimPopup.h"
#include "screens/rewards/Sway.h"

namespace tesselko {
namespace {

constexpr Seconds ButtonsDelay = 1;
constexpr Seconds ButtonsFadeTime = 1;
constexpr Seconds PostcardFlightDelay = 0.8f;
constexpr Seconds PostcardFlightTime = 0.3f;
constexpr float PostcardAlbumScale = 0.1f;

// The postcard was earned by the level before the current one.
void ReportPostcard(void (*report)(const std::string&, const AppAnalyticHandler::TravelName&, int)) {
  JourneyDataManager& journeys = JourneyDataManager::Instance();
  const int level = journeys.GetJourneyCurrentLevel() - 1;
  if (const auto& journey = journeys.journeyData)
    report(std::to_string(journey->journeyId), journey->journeyName, level);
}

void FlyStarsIn(int count) {
  MenuController::ShowPopup<RewardAnimPopup>(RewardAnimOpenData{.addCount = count});
}

}  // namespace

void GetRewardPopup::Awake() {
  PopupMenu::Awake();
  // The flight moves the postcard, so its place in the layout is remembered for ShowPostcard to
  // restore.
  defJourneyAwardPos = journeyAward->GetNode().AnchoredPosition();
  getButton->onClick.Connect(*this, &GetRewardPopup::OnClickedCommonRewardButton);
  adGetButton->onClick.Connect(*this, &GetRewardPopup::OnClickedVideoRewardButton);
  shareButton->onClick.Connect(*this, &GetRewardPopup::ShareBtnClick);
  closeButton->onClick.Connect(*this, &GetRewardPopup::OnCloseButtonClick);
}

void GetRewardPopup::Open(AnyOpenData openData) {
  PopupMenu::Open(openData);
  const auto data = openData.As<GetRewardOverlayOpenData>();
  if (!data) {
    Log::Error("GetRewardPopup Open openData is null");
    ClosePopup();
    return;
  }
  // The copy matters twice: the popup changes it later (type and completion time), and its address
  // tells this opening from others when a video reward arrives.
  mGameMenuOverlayOpenData = std::make_shared<GetRewardOverlayOpenData>(*data);
  hasPaid = false;

  // A button delay left over from an earlier opening would otherwise show the buttons too soon.
  StopAllRoutines();
  mObjButtonGroup->GetNode().SetActive(false);
  mItemGroup->SetActive(true);
  journeyAwardItem->SetActive(false);
  // Emptied so that the next call writes the text even if the amount equals the previous one.
  displayedRewardAmount.reset();
  SetDisplayedRewardAmount(SaveAppService::GetDiamandChangeAmount(data->rewardAmount));
  StartRoutine(DelayShowButtons());

  ReportOpening();
  SetTitle();
  SetShowItem();
}

// The lucky double may begin or end while the player is looking.
void GetRewardPopup::Update() {
  // Hidden buttons also stop the updates. After a video the text shows the tripled sum, and since
  // ClosePopup hides the buttons, the plain amount does not come back while the popup closes.
  if (!IsOpened() || !crystalObj->IsActiveSelf() || !mObjButtonGroup->GetNode().IsActiveSelf()) return;
  SetDisplayedRewardAmount(SaveAppService::GetDiamandChangeAmount(mGameMenuOverlayOpenData->rewardAmount));
}

void GetRewardPopup::ReportOpening() const {
  if (IsOfType(RewardType::JourneyAward)) {
    ReportPostcard(AppAnalyticHandler::LogEventPostcardObtained);
  } else {
    AppAnalyticHandler::LogEventWithObject(AppAnalyticEventName::reward_ad_entry_show,
                                           JigsawADLogData::For(AdTiming::triple_diamonds));
  }
}

void GetRewardPopup::SetTitle() {
  congratulationTitalObj->SetActive(IsOfType(RewardType::CompletePuzzle) || IsOfType(RewardType::JourneyAward));
  dailyTitalObj->SetActive(IsOfType(RewardType::Daily));
  luckyDoubleTitalObj->SetActive(IsOfType(RewardType::LuckyDouble));
}

// Stars come with Claim and the video button, a postcard with Claim and Share, the lucky double
// with Close alone.
void GetRewardPopup::SetShowItem() {
  const bool isPostcard = IsOfType(RewardType::JourneyAward);
  const bool isLuckyDouble = IsOfType(RewardType::LuckyDouble);
  const bool isStars = !isPostcard && !isLuckyDouble;

  crystalObj->SetActive(isStars);
  journeyAward->GetNode().SetActive(isPostcard);
  luckyDoubleObj->SetActive(isLuckyDouble);
  luckyDoubleText->SetActive(isLuckyDouble);
  numTextComponent->GetNode().SetActive(!isLuckyDouble);
  getButton->GetNode().SetActive(!isLuckyDouble);
  adGetButton->GetNode().SetActive(isStars);
  shareButton->GetNode().SetActive(isPostcard);
  closeButton->GetNode().SetActive(isLuckyDouble);
  if (isPostcard) ShowPostcard();
}

void GetRewardPopup::ShowPostcard() {
  Node& postcard = journeyAward->GetNode();
  // Undoes an earlier flight, which leaves the postcard small and at the album.
  postcard.SetLocalScale(1).SetAnchoredPosition(defJourneyAwardPos);
  if (auto& award = mGameMenuOverlayOpenData->journeyAwardData) {
    award->completeTime = WallClock::LocalNow().Format("yyyy/MM/dd");
    journeyAward->Init(*award);
  }
  postcard.Get<Sway>()->SetEnabled(true);
}

void GetRewardPopup::SetDisplayedRewardAmount(int amount) {
  // Update calls this again and again, so the digits are rebuilt only when the amount differs from
  // the one on show.
  if (std::exchange(displayedRewardAmount, amount) != amount) numTextComponent->SetNumText(fmt::format("+{}", amount));
}

Routine GetRewardPopup::DelayShowButtons() {
  KillTweens(*mObjButtonGroup);
  co_await Wait(ButtonsDelay);
  // Made transparent before it is activated, so the buttons don't flash up before the fade.
  mObjButtonGroup->SetAlpha(0);
  mObjButtonGroup->GetNode().SetActive(true);
  Fade(*mObjButtonGroup, 1, ButtonsFadeTime);
}

std::optional<int> GetRewardPopup::Pay(int multiplier) {
  // The flag is set in the same step that tests it, so a second tap or a video reward after Claim
  // gets nothing.
  if (!mGameMenuOverlayOpenData || std::exchange(hasPaid, true)) return std::nullopt;
  // A reward of 5 with the video makes 15. AddDiamand receives this 15, while
  // GetDiamandChangeAmount gives the figure for the text and the flying stars.
  const int amount = mGameMenuOverlayOpenData->rewardAmount * multiplier;
  const int added = SaveAppService::GetDiamandChangeAmount(amount);
  // When the save fails the stars are still the player's, and the popup must go on: it has no other way out.
  SaveAppService::DespiteFailedWrite([amount] { SaveAppService::AddDiamand(amount); });
  SetDisplayedRewardAmount(added);
  return added;
}

void GetRewardPopup::OnClickedCommonRewardButton() {
  const std::optional<int> added = Pay(1);
  if (!added) return;
  // The popup stays open here, because the flight still needs its nodes.
  if (IsOfType(RewardType::JourneyAward)) {
    StartRoutine(GetAwardAnim());
    return;
  }
  FlyStarsIn(*added);
  MessageBus::Publish(GameMessage::CoinsChanged);
  ClosePopup();
}

void GetRewardPopup::OnClickedVideoRewardButton() {
  auto* ads = AdMediationWrapper::Instance();
  // Paying waits for the callback, so the flag is tested here as well: no video starts for a
  // reward already taken.
  if (!ads || hasPaid) return;
  // A reward that is reported late must not pay for whatever the popup shows by then.
  const auto onReward = [this, opening = mGameMenuOverlayOpenData] {
    // The captured pointer keeps the old data alive, so a later opening can't get the same address
    // and the comparison is reliable.
    if (opening == mGameMenuOverlayOpenData) OnRewardVideoCallBack();
  };
  ads->ShowRewardedAd(*this, onReward, AdTiming::triple_diamonds, false);
}

void GetRewardPopup::OnRewardVideoCallBack() {
  const std::optional<int> added = Pay(VideoMultiplier);
  if (!added) return;
  MessageBus::Publish(GameMessage::CoinsChanged);
  FlyStarsIn(*added);
  ClosePopup();
}

// Once the postcard is in the album, the level pays as any finished puzzle does.
Routine GetRewardPopup::GetAwardAnim() {
  mObjButtonGroup->GetNode().SetActive(false);
  mItemGroup->SetActive(false);
  journeyAwardItem->SetActive(true);
  co_await Wait(PostcardFlightDelay);

  Node& postcard = journeyAward->GetNode();
  postcard.Get<Sway>()->SetEnabled(false);
  // Moving and shrinking run together for 0.3 seconds, after the sway has stopped so that the card
  // flies still.
  Sequence{*this}
      .Append(TweenMove(postcard, journeyAwardItem->Position(), PostcardFlightTime))
      .Join(TweenScale(postcard, PostcardAlbumScale, PostcardFlightTime))
      .OnComplete(*this, [this] {
        // Changed before reopening, because Open copies this data and picks the star view from its
        // type.
        mGameMenuOverlayOpenData->rewardType = RewardType::CompletePuzzle;
        MenuController::ShowPopup<GetRewardPopup>(mGameMenuOverlayOpenData);
      });
}

// Sharing neither pays nor closes, so Claim remains to be tapped afterwards.
void GetRewardPopup::ShareBtnClick() {
  if (!IsOfType(RewardType::JourneyAward)) return;
  const auto& award = mGameMenuOverlayOpenData->journeyAwardData;
  if (!award) {
    Log::Warning("ShareBtnClick failed: journey award data is missing.");
  } else if (!journeyAward->Picture()) {
    Log::Warning("ShareBtnClick failed: journey award texture is missing.");
  } else {
    ReportPostcard(AppAnalyticHandler::LogEventPostcardClickShare);
    SaveShareUtils::PicShare(journeyAward->Picture(), JourneyAwardPrefab::PictureId(*award));
  }
}

// Closing comes first, because the next in the queue may be this same popup with stars to give.
void GetRewardPopup::OnCloseButtonClick() {
  CloseSelf(false, true);
  EventQueueManager::Instence().ProcessNextEvent();
}

void GetRewardPopup::ClosePopup() {
  mObjButtonGroup->GetNode().SetActive(false);
  CloseSelf(false, true);
}

}  // namespace tesselko
