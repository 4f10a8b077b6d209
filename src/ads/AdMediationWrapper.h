#pragma once

#include <functional>

#include "ads/AdPacing.h"
#include "ads/AppOpenAd.h"
#include "ads/BannerAd.h"
#include "ads/InterstitialAd.h"
#include "ads/RewardedAd.h"
#include "engine/scene/SceneSingleton.h"

namespace tesselko {

// The game's one way to ads. It survives scene loads; Instance() is null in a scene started without it.
//
// On its first frame it gathers consent and starts the ad service, and then prepares the four formats one after
// another. Whatever goes wrong on that way, the game goes on without ads: a request just finds nothing ready.
class AdMediationWrapper final : public Component, public SceneSingleton<AdMediationWrapper> {
public:
  float bannerBottomOffsetDp = 8;
  // How long the first game may wait for the ad service and the first banner: real time, at most 3 seconds.
  Seconds gameplayAdWaitTimeout = 3;

  // ---- Start-up

  // The start-up screen may go on. Cheap enough to ask every frame.
  bool IsStartupAdInitializationFinished();
  // To be awaited before a game opens. Lasts as long as the entry ad, if there is one, is on screen.
  Routine WaitForGameplayAds(bool showEntryInterstitial, bool isJourney);

  // ---- Pacing

  // A game has started.
  void AddOpenPuzzleTimes() { pacing.AddOpenPuzzleTimes(); }
  // Game time since the last full-screen ad.
  Seconds GetCurCDTime() const { return pacing.CooldownClock(); }
  // No full-screen ad is on screen.
  bool CanShowAppOpen() const;

  // ---- Banner

  void ShowBannerAd() { banner.Show(); }
  void HideBanner() { banner.Hide(); }
  void SetPuzzleDragActive(bool active) { banner.SetPuzzleDragActive(active); }

  // ---- Interstitial

  // Shows one if the pacing allows, no other ad is on screen and one is ready; true when it does.
  bool ShowInterstitialAd(AdTiming timing, bool needNewbieProtection, bool isJourney);
  // The same with newcomer protection, and without a trigger event.
  void ShowInterstitialAdTime();

  // ---- Rewarded

  bool IsRewardedAdReady() const { return rewarded.IsReady(); }
  // `onReward` runs once the player has earned the reward, if `owner` still lives. It never runs when no ad is ready.
  void ShowRewardedAd(const Trackable& owner, std::function<void()> onReward, AdTiming timing, bool isJourney);
  // Runs once, when the next rewarded ad has loaded. It replaces any earlier action.
  void SetRewardReadyAction(const Trackable& owner, std::function<void()> action);

  // ---- App-open

  // False when another ad is on screen or none is ready. The pacing does not apply.
  bool ShowAppOpenAd(AdTiming timing);

private:
  void Awake() override;
  void Start() override;
  void Update() override { pacing.Advance(Time::Delta()); }

  Routine ADStart();
  void OnServiceInitialized(bool success);
  Routine ADInitialize();

  bool ShouldSkipAdPreparation() const;
  bool HasInitializingMediatedNetworks();
  // False when the time ran out.
  Task<bool> WaitForFirstBanner();
  bool RequestEntryAd(bool isJourney);
  Routine WaitForEntryAd();
  bool MayInterrupt(bool needNewbieProtection);

  bool consentRequestFinished = false;
  bool sdkInitialized = false;
  bool sdkInitializationFailed = false;
  bool adInitializationStarted = false;
  bool gameplayAdPreparationAttempted = false;
  bool mediationInitializationPending = false;
  double nextMediationStatusCheck = 0;

  AdPacing pacing;
  BannerAd banner;
  InterstitialAd interstitial;
  RewardedAd rewarded;
  AppOpenAd appOpen;
};

}  // namespace tesselko
