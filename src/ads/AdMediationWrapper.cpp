/*
 * Brings up consent, the ad service and the four ad formats in that order, and then decides when
 * each full-screen ad may appear. Start runs ADStart, whose service callback launches
 * ADInitialize; that routine sets up the formats with pauses between them. The start-up screen
 * polls for readiness, while WaitForGameplayAds holds a game back for the first banner and an
 * optional entry interstitial. Both read the same few flags, so a failure noted in one place ends
 * the waits in the others. Interstitials must also pass the pacing, whose cooldown restarts when a
 * full-screen ad closes.
 */
#include "ads/AdMediationWrapper.h"

#include "ads/ConsentManager.h"
#include "ads/TaskExt.h"
#include "analytics/AttributionStarter.h"
#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "engine/scene/Scenes.h"
#include "services/Deployment.h"

namespace tesselko {
namespace {

// Game time between the formats, so that their first loads do not compete with each other and the first screen.
constexpr Seconds RewardedDelay = 3;
// The delays add up: counted from the banner's set-up, rewarded follows after 3 seconds,
// interstitial after 6 and app-open after 16.
constexpr Seconds InterstitialDelay = 3;
constexpr Seconds AppOpenDelay = 10;

// Real time.
constexpr Seconds StatusCheckInterval = 0.5f;
constexpr Seconds LongestGameplayAdWait = 3;
constexpr Seconds EntryAdDisplayTimeout = 5;

const AdUnits& Units() {
#if defined(TARGET_OS_IOS) && TARGET_OS_IOS
  return Deployment::Current().ads.ios;
#else
  return Deployment::Current().ads.android;
#endif
}

}  // namespace

// A duplicate returns before it is kept across scenes or connected to anything, so it can
// disappear with its scene.
void AdMediationWrapper::Awake() {
  if (!ClaimInstance()) return;
  Scenes::KeepAcrossScenes(GetNode());
  for (FullScreenAd* ad : std::initializer_list<FullScreenAd*>{&interstitial, &rewarded, &appOpen}) {
    // CheckAdShow already restarts the cooldown when it says yes. Restarting it again on closing
    // makes the pause count from the end of the ad, and covers rewarded and app-open ads, which
    // skip that check.
    ad->onClosed.Connect(*this, [this] { pacing.RestartCooldown(); });
  }
}

void AdMediationWrapper::Start() {
  // A second copy lives until the end of the frame in which it woke.
  if (Instance() == this) StartRoutine(ADStart());
}

Routine AdMediationWrapper::ADStart() {
  if (!ConsentManager::Instance()) GetNode().Add<ConsentManager>();
  GetNode().AddChild("Attribution").Add<AttributionStarter>();

  const bool hasOutcome =
      co_await TaskExt::AsIEnumerator(ConsentManager::Instance()->InitializeAndRequestAsync(/*underAge=*/false));
  // Set before the outcome is looked at. Until then a missing consent means "not known yet", and
  // ShouldSkipAdPreparation must not take it for a refusal.
  consentRequestFinished = true;
  if (!hasOutcome) {
    sdkInitializationFailed = true;
    Log::Warning("[AdsPreparation] Privacy initialization failed; allowing gameplay without requesting ads.");
    co_return;
  }

  AdMediation& service = Locate<AdMediation>();
  // Connected before Initialize, so that an answer given during that call is not lost.
  service.onInitialized.Connect(*this, &AdMediationWrapper::OnServiceInitialized);
  service.Initialize(Units().key);
}

void AdMediationWrapper::OnServiceInitialized(bool success) {
  sdkInitialized = success;
  sdkInitializationFailed = !success;
  if (!success) return;
  pacing.NoteServiceInitialized();
  // The flag lets ADInitialize start once, even if the service reports success again; a second run
  // would connect the full-screen listeners twice.
  if (!std::exchange(adInitializationStarted, true)) StartRoutine(ADInitialize());
}

Routine AdMediationWrapper::ADInitialize() {
  banner.SetUp(Units().banner, bannerBottomOffsetDp);
  co_await Wait(RewardedDelay);
  rewarded.SetUp(Units().rewarded);
  co_await Wait(InterstitialDelay);
  interstitial.SetUp(Units().interstitial);
  co_await Wait(AppOpenDelay);
  appOpen.SetUp(Units().appOpen);
}

bool AdMediationWrapper::ShouldSkipAdPreparation() const {
  return !Reachability::IsReachable() || sdkInitializationFailed ||
         (consentRequestFinished && !ConsentManager::AllowsAds());
}

bool AdMediationWrapper::IsStartupAdInitializationFinished() {
  return ShouldSkipAdPreparation() || (sdkInitialized && !HasInitializingMediatedNetworks());
}

// Asks the service at most once per half second and returns the remembered answer in between,
// which keeps polling on each frame cheap.
bool AdMediationWrapper::HasInitializingMediatedNetworks() {
  if (Time::UnscaledNow() < nextMediationStatusCheck) return mediationInitializationPending;
  nextMediationStatusCheck = Time::UnscaledNow() + StatusCheckInterval;
  // Cleared before the query, so a throw leaves "nothing pending". The failure flag set in the
  // handler then makes ShouldSkipAdPreparation true, and the start-up screen can go on.
  mediationInitializationPending = false;
  try {
    const auto networks = Locate<AdMediation>().Networks();
    if (!networks) throw std::runtime_error("no list of networks");
    mediationInitializationPending = std::ranges::any_of(*networks, &MediatedNetwork::initializing);
  } catch (const std::exception& error) {
    sdkInitializationFailed = true;
    Log::Warning("[AdsPreparation] Cannot query mediation status; continuing: {}", error.what());
  }
  return mediationInitializationPending;
}

Routine AdMediationWrapper::WaitForGameplayAds(bool showEntryInterstitial, bool isJourney) {
  // The flag is spent on the first call even if the wait times out, so later games go straight to
  // the entry ad. A timeout also drops the entry ad for this game, because the player has waited
  // long enough.
  if (!std::exchange(gameplayAdPreparationAttempted, true) && !co_await WaitForFirstBanner()) co_return;
  if (showEntryInterstitial && RequestEntryAd(isJourney)) co_await WaitForEntryAd();
}

Task<bool> AdMediationWrapper::WaitForFirstBanner() {
  // A setting of 10 becomes 3 and -1 becomes 0. With 0 the loop gives up on its first pass unless
  // one of its end conditions already holds.
  const double deadline = Time::UnscaledNow() + Clamp(gameplayAdWaitTimeout, 0.0f, LongestGameplayAdWait);
  const auto isPrepared = [this] { return sdkInitialized && (banner.HasEverLoaded() || Units().banner.empty()); };
  // These conditions are tested before the deadline, so a banner that arrives in the last frame
  // still counts. Skipping and a failed load also lead to true, which means "no timeout", not
  // "banner ready"; RequestEntryAd therefore checks again.
  while (!ShouldSkipAdPreparation() && !banner.LastLoadFailed() && !isPrepared()) {
    if (Time::UnscaledNow() >= deadline) {
      Log::Warning(
          "[AdsPreparation] First gameplay ad wait timed out; continuing while ads prepare in the background.");
      co_return false;
    }
    co_await NextFrame();
  }
  co_return true;
}

bool AdMediationWrapper::RequestEntryAd(bool isJourney) {
  if (ShouldSkipAdPreparation() || banner.LastLoadFailed() || !sdkInitialized || Units().interstitial.empty()) {
    return false;
  }
  try {
    return ShowInterstitialAd(AdTiming::jigsaw_level_enter, /*needNewbieProtection=*/true, isJourney);
  } catch (const std::exception& error) {
    // Show marks the display as pending before it calls the service, so a throw from there would
    // otherwise leave the mark set.
    interstitial.GiveUpOnDisplay();
    Log::Warning("[AdsPreparation] Entry ad request failed; continuing: {}", error.what());
    return false;
  }
}

Routine AdMediationWrapper::WaitForEntryAd() {
  const double deadline = Time::UnscaledNow() + EntryAdDisplayTimeout;
  co_await WaitWhile([&] { return interstitial.IsDisplayPending() && Time::UnscaledNow() < deadline; });
  if (interstitial.IsDisplayPending()) {
    interstitial.GiveUpOnDisplay();
    Log::Warning("[AdsPreparation] Entry ad display callback timed out; continuing.");
  }
  // No deadline here: an ad that is on screen holds the game back until it closes. If none was
  // displayed, this ends at once.
  co_await WaitWhile([this] { return interstitial.IsShowing(); });
}

bool AdMediationWrapper::CanShowAppOpen() const {
  return !appOpen.IsShowing() && !interstitial.IsShowing() && !rewarded.IsShowing();
}

bool AdMediationWrapper::MayInterrupt(bool needNewbieProtection) {
  // The order matters, because CheckAdShow restarts the cooldown when it agrees. Asked first, it
  // would spend the cooldown on a request that another ad on screen then blocks.
  return CanShowAppOpen() && pacing.CheckAdShow(needNewbieProtection);
}

bool AdMediationWrapper::ShowInterstitialAd(AdTiming timing, bool needNewbieProtection, bool isJourney) {
  return MayInterrupt(needNewbieProtection) && interstitial.Show(timing, isJourney);
}

void AdMediationWrapper::ShowInterstitialAdTime() {
  if (MayInterrupt(/*needNewbieProtection=*/true)) interstitial.ShowUnannounced();
}

void AdMediationWrapper::ShowRewardedAd(const Trackable& owner, std::function<void()> onReward, AdTiming timing,
                                        bool isJourney) {
  // No pacing check, since the player asks for this ad; its closing still restarts the cooldown
  // for interstitials.
  rewarded.Show(owner, std::move(onReward), timing, isJourney);
}

void AdMediationWrapper::SetRewardReadyAction(const Trackable& owner, std::function<void()> action) {
  rewarded.SetReadyAction(owner, std::move(action));
}

bool AdMediationWrapper::ShowAppOpenAd(AdTiming timing) {
  return CanShowAppOpen() && appOpen.Show(timing);
}

}  // namespace tesselko
