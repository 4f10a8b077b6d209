#include "ads/AdsTest.h"
#include "engine/io/Preferences.h"
#include "engine/io/Reachability.h"

namespace tesselko {
namespace {

using AdStartUpTest = AdsTest;

TEST_F(AdStartUpTest, FormatsArePreparedOneAfterAnother) {
  Preferences::SetString("IABUSPrivacy_String", "1YYN");
  Service().networksAnswer = StandInAnswer::Stall;
  RunFor(2);
  EXPECT_FALSE(Ads().IsStartupAdInitializationFinished());
  // Consent and the do-not-sell choice have already reached the service while the answer about the
  // networks is still outstanding.
  EXPECT_EQ(Service().hasUserConsent, false);
  EXPECT_EQ(Service().doNotSell, true);
  Service().networksAnswer = StandInAnswer::Succeed;
  EXPECT_FALSE(Ads().IsStartupAdInitializationFinished()) << "the answer is kept for half a second";

  // Counted from the networks' answer, the rewarded preload comes in the 2nd second, the
  // interstitial in the 5th and the app open ad in the 15th. The empty steps prove that none comes
  // early.
  const std::pair<double, Lines> steps[]{{1, {}}, {1, {"reward_ad_preload"}}, {2, {}}, {1, {"interstitial_ad_preload"}},
                                         {9, {}}, {1, {"appopen_ad_preload"}}};
  for (const auto& [seconds, events] : steps) {
    RunFor(seconds);
    EXPECT_EQ(TakeEventNames(), events);
  }
  EXPECT_TRUE(Ads().IsStartupAdInitializationFinished());
}

TEST_F(AdStartUpTest, WithoutConsentOrServiceNoAdShowsAndNothingBlocks) {
  struct Throwing : ConsentService {
    // Throws from the call itself instead of returning a future that holds an error, so the caller
    // has to survive both forms of failure.
    Future<Error> UpdateInformation(bool) override { throw std::runtime_error{"broken"}; }
    Future<Error> LoadAndShowFormIfRequired() override { return {}; }
    bool CanRequestAds() const override { return true; }
    ConsentStatus Status() const override { return ConsentStatus::Obtained; }
  };
  struct Case {
    const char* name;
    std::function<void()> arrange;
    // Whether the wrapper can tell that no ads will come.
    bool isSettled = true;
  };
  // The rows depend on their order: "refusal remembered" taps nothing and relies on the refusal
  // stored by the row before it.
  const Case cases[]{
      {"consent failed", [] { Consent().updateAnswer = StandInAnswer::Fail; }},
      {"consent threw", [] { Provide<ConsentService>(std::make_unique<Throwing>()); }},
      {"consent never answered", [] { Consent().formAnswer = StandInAnswer::Stall; }, false},
      {"consent refused",
       [this] {
         Deployment::Current().standIns.consentForm = true;
         TapText("Refuse");
       }},
      {"refusal remembered", [] { Deployment::Current().standIns.consentForm = true; }},
      {"switched off", [] { Deployment::Current().standIns.ads = false; }},
      {"service never answered", [] { Service().initializeAnswer = StandInAnswer::Stall; }, false},
      {"no network", [] { Reachability::SetSwitchedOff(true); }},
  };
  log.Expect("Privacy initialization failed");
  log.Expect("First gameplay ad wait timed out");
  for (const auto& [name, arrange, isSettled] : cases) {
    SCOPED_TRACE(name);
    arrange();
    Prepare();
    EXPECT_EQ(Ads().IsStartupAdInitializationFinished(), isSettled);
    Ads().ShowBannerAd();
    // If the outcome is still open, the first entry is held for 3 seconds and then let through.
    // The second entry passes at once, so a player pays for the wait one time per launch.
    EXPECT_NEAR(TimeGameEntry(), isSettled ? 0 : 3, 0.05);
    EXPECT_EQ(TimeGameEntry(), 0);
    EXPECT_FALSE(Ads().IsRewardedAdReady() || Ads().ShowAppOpenAd(AdTiming::app_resume_from_background));
    RunFor(1);
    EXPECT_FALSE(IsAdOnScreen() || IsBannerOnScreen() || FindActive("ConsentForm"));
    // Starts afresh so that the next row is arranged before its own start has run.
    Relaunch();
  }
}

TEST_F(AdStartUpTest, AcceptedConsentReachesTheAdService) {
  Deployment::Current().standIns.consentForm = true;
  RunFor(5);
  Shot("consent");
  // While the form is open the service has been told nothing, neither yes nor no.
  EXPECT_EQ(Service().hasUserConsent, std::nullopt);
  TapText("Accept");
  Prepare();
  EXPECT_EQ(Service().hasUserConsent, true);
  EXPECT_TRUE(Ads().IsRewardedAdReady());
}

// A failed query is logged and the start goes on, unlike a stalled one, which keeps it unfinished.
TEST_F(AdStartUpTest, AnUnreadableNetworkListDoesNotHoldUpTheStart) {
  Service().networksAnswer = StandInAnswer::Fail;
  log.Expect("Cannot query mediation status");
  RunFor(1);
  EXPECT_TRUE(Ads().IsStartupAdInitializationFinished());
}

TEST_F(AdStartUpTest, ASecondWrapperGivesWayToTheFirst) {
  const AdMediationWrapper* first = &Ads();
  const Handle<Node> second = Scenes::Root().AddChild("Second");
  second->Add<AdMediationWrapper>();
  // Four seconds is long enough for the rewarded preload but too short for the interstitial one,
  // so a single event shows that just one wrapper is at work.
  RunFor(4);
  EXPECT_FALSE(second);
  EXPECT_EQ(&Ads(), first);
  EXPECT_EQ(TakeEventNames(), Lines{"reward_ad_preload"});
}

TEST_F(AdStartUpTest, TheGameWaitsForItsEntryAdToClose) {
  Prepare();
  TaskScope scope;
  const TaskHandle entry = scope.Start(Ads().WaitForGameplayAds(true, true));
  // Far longer than the 5 seconds allowed for an ad to appear. Once it is on screen, neither time
  // nor a tap on it ends the wait; closing it does.
  RunFor(20);
  Shot("interstitial");
  Tap("Card/Illustration");
  EXPECT_TRUE(entry.IsRunning());
  CloseAd();
  EXPECT_FALSE(entry.IsRunning());

  const std::string timing = R"({"trigger_timing":"jigsaw_level_enter"})";
  EXPECT_EQ(TakeShowEvents(),
            (Lines{"interstitial_ad_trigger" + timing, "interstitial_ad_show" + timing, "travel_int_ad_show" + timing,
                   "interstitial_ad_click" + timing, "interstitial_ad_close" + timing}));
  // The click and the close are logged as events but not attributed.
  EXPECT_EQ(TakeAttributions(), (Lines{"interstitial_ad_show", "travel_int_ad_show", "adRevenue"}));
}

TEST_F(AdStartUpTest, AnEntryAdThatDoesNotAppearLetsTheGameStart) {
  log.Expect("Entry ad display callback timed out");
  // A reported failure releases the game at once, while silence holds it until the 5-second limit.
  // The answer is set on every pass because each one runs in a new launch.
  for (const auto& [answer, seconds] : {std::pair{StandInAnswer::Fail, 0}, std::pair{StandInAnswer::Stall, 5}}) {
    Prepare();
    Service().showAnswer = answer;
    EXPECT_NEAR(TimeGameEntry(), seconds, 0.05);
    Relaunch();
  }
}

}  // namespace
}  // namespace tesselko
