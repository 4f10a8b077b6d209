/*
 * Runs the star animation as a chain of routines. Open works out the old balance and starts
 * ShowRewardAnimation, which sprays the stars, then starts one flight for each star and, beside
 * them, TextChange, which rolls the counter and ends in Finish. The stars and tweens are kept in
 * two lists, so that CleanupAnimations can stop a run at any point, whether the popup is disabled
 * or opened again.
 */
#include "screens/rewards/RewardAnimPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioService.h"
#include "framework/messaging/EventQueueManager.h"
#include "saves/SaveAppService.h"

namespace tesselko {
namespace {

constexpr int MinItems = 5;
constexpr int MaxItems = 10;

// Distances are in world units.
constexpr Vec2 SprayMin{0.2f, -0.6f};
constexpr Vec2 SprayMax{0.7f, 0.3f};
constexpr float SprayScale = 2;
constexpr Seconds SprayTime = 0.4f;
constexpr Seconds SprayInterval = 0.05f;
constexpr Vec2 Drift{0, -0.2f};
constexpr Seconds DriftTime = 5;

constexpr Seconds FlightInterval = 0.1f;
constexpr Seconds FlightTime = 0.5f;
constexpr float BumpScale = 1.3f;
constexpr Seconds BumpTime = 0.2f;
constexpr Seconds LingerTime = 0.2f;

}  // namespace

void RewardAnimPopup::Open(AnyOpenData openData) {
  // A run that is still going must end first, or its Finish would close the popup in the middle of
  // the new one.
  CleanupAnimations();
  PopupMenu::Open(openData);

  rewardAnimOpenData = openData.As<RewardAnimOpenData>();
  const bool hasStars = rewardAnimOpenData && rewardAnimOpenData->awardType == RewardAnimOpenData::Stars;
  awardPanelItem->SetActive(false);
  gemItem->SetActive(hasStars);
  if (hasStars) {
    // The balance already holds the gift, so the counter starts below it: with 120 saved and 20
    // added, it starts at 100.
    startValue = SaveAppService::GetDiamand() - rewardAnimOpenData->addCount;
    countText->SetText(std::to_string(startValue));
    GetItemsNumber(rewardAnimOpenData->addCount);
  }
  StartRoutine(hasStars ? ShowRewardAnimation() : FinishNextFrame());
  PlaySfx("star_get");
}

void RewardAnimPopup::GetItemsNumber(int count) {
  // A gift of 3 still shows 5 stars and one of 40 shows 10; the counter rolls by the true amount
  // either way.
  numberOfItems = std::clamp(count, MinItems, MaxItems);
}

Routine RewardAnimPopup::ShowRewardAnimation() {
  std::vector<Tween> sprays;
  for (int i = 0; i < numberOfItems; ++i) {
    rewardList.emplace_back(itemTemplate.Instantiate(GetNode()));
    sprays.push_back(RegisterTween(Spray(*rewardList.back())));
    co_await Wait(SprayInterval);
  }
  // Counts from just after the last star's interval, so that star too has finished its spray and
  // begun to drift.
  co_await Wait(SprayTime);

  StartRoutine(TextChange());
  for (int i = 0; i < numberOfItems; ++i) {
    // Ends the slow drift, which would otherwise go on moving the star during its flight. Both
    // lists were filled in the same loop, so index i means the same star in each.
    sprays[i].Kill();
    StartRoutine(DoNativeFlyAnimation(rewardList[i], static_cast<float>(i) * FlightInterval));
  }
}

Tween RewardAnimPopup::Spray(Node& item) {
  Random& random = Random::Shared();
  const Vec2 origin = sprayOrigin->Position();
  const Vec2 end = origin + Vec2{random.Range(SprayMin.x, SprayMax.x), random.Range(SprayMin.y, SprayMax.y)};
  item.SetLocalScale(0).SetPosition(origin);
  return Sequence{item}
      .Append(TweenMove(item, end, SprayTime).SetEase(Ease::InOutQuad))
      .Join(TweenScale(item, SprayScale, SprayTime).SetEase(Ease::InOutQuad))
      .Append(TweenMove(item, end + Drift, DriftTime));
}

Routine RewardAnimPopup::DoNativeFlyAnimation(Handle<Node> item, Seconds delay) {
  if (delay > 0) co_await Wait(delay);
  if (!item) co_return;
  const Vec2 end = targetRectTrans ? targetRectTrans->Position() : item->Position();
  co_await RegisterTween(
      Sequence{*item}.Append(TweenMove(*item, end, FlightTime)).Join(TweenScale(*item, 1, FlightTime)));
  // The star may have been destroyed while the flight was awaited, so the handle is tested again.
  // Landed stars are just hidden here; DestroyItems removes them.
  if (item) item->SetActive(false);
  BumpTarget();
}

void RewardAnimPopup::BumpTarget() {
  if (!targetRectTrans) return;
  // Stars land 0.1 s apart but a bump lasts 0.2 s, so the previous one is usually still running.
  KillTweens(*targetRectTrans);
  TweenScale(targetRectTrans->SetLocalScale(BumpScale), 1, BumpTime);
}

// The counter rolls from the landing of the first star to that of the last.
Routine RewardAnimPopup::TextChange() {
  co_await Wait(FlightTime);
  // With 10 stars, counted from the start of the flights, the last lands at 1.4 s, the roll ends
  // at 1.5 s and Finish comes at 1.7 s, after the last bump is over.
  const Seconds rollTime = static_cast<float>(numberOfItems) * FlightInterval;
  const int gain = SaveAppService::GetDiamand() - startValue;
  RegisterTween(TweenValue(*this, 0, static_cast<float>(gain), rollTime, [this](float gained) {
    countText->SetText(std::to_string(startValue + std::lround(gained)));
  }));
  co_await Wait(rollTime + LingerTime);
  Finish();
}

// Not at once: the queue ignores a call from within the action that opened this popup.
Routine RewardAnimPopup::FinishNextFrame() {
  co_await NextFrame();
  Finish();
}

void RewardAnimPopup::Finish() {
  DestroyItems();
  CloseSelf(true, true);
  EventQueueManager::Instence().ProcessNextEvent();
}

Tween RewardAnimPopup::RegisterTween(Tween tween) {
  // Drops ended tweens on each new entry, so the list doesn't grow with every star.
  std::erase_if(activeTweens, [](const Tween& other) { return !other.IsActive(); });
  return activeTweens.emplace_back(std::move(tween));
}

void RewardAnimPopup::DestroyItems() {
  // The member is emptied before the loop, so a further call, such as the one from OnDisable after
  // Finish, finds nothing left to destroy.
  for (Node* item : std::exchange(rewardList, {})) {
    if (item) item->Destroy();
  }
}

void RewardAnimPopup::CleanupAnimations() {
  StopAllRoutines();
  for (Tween& tween : std::exchange(activeTweens, {})) tween.Kill();
  DestroyItems();
}

}  // namespace tesselko
