#include "ads/ADBackGroundManager.h"
#include "ads/AdsTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tesselko {
namespace {

using testing::IsEmpty;
using FullScreenAdsTest = AdsTest;

// Each row sits beside a limit. On the first open a protected request needs 180 seconds or a
// fourth game, so 179 seconds with 3 games is refused. On a later day 30 seconds or one game is
// enough, with or without protection.
TEST_F(FullScreenAdsTest, TheShowRule) {
  struct Case {
    const char* name;
    bool firstOpen;
    bool firstDay;
    Seconds sinceInitialized;
    int games;
    bool protect;
    bool allowed;
  };
  constexpr Case Cases[]{
      {"newcomer", true, true, 179, 3, true, false},
      {"newcomer, unprotected request", true, true, 0, 0, false, true},
      {"newcomer after three minutes", true, true, 180, 0, true, true},
      {"newcomer in the fourth game", true, true, 0, 4, true, true},
      {"second launch of the first day", false, true, 0, 0, true, true},
      {"later day, just launched", false, false, 29.9f, 0, false, false},
      {"later day, after the grace", false, false, 30.1f, 0, false, true},
      {"later day, in a game", false, false, 0, 1, true, true},
  };
  for (const Case& c : Cases) {
    AppDomainFlags::Get() = {c.firstOpen, c.firstDay};
    AdPacing pacing;
    // On a later day even an unprotected request is refused until NoteServiceInitialized() has
    // been called.
    if (!c.firstDay) EXPECT_FALSE(pacing.CheckAdShow(false)) << "before the service has started";
    pacing.NoteServiceInitialized();
    // The engine clock and the pacing object are moved by the same interval, so a row holds
    // whichever of the two a rule reads.
    Time::Skip(c.sinceInitialized);
    pacing.Advance(c.sinceInitialized);
    for (int game = 0; game < c.games; ++game) pacing.AddOpenPuzzleTimes();
    EXPECT_EQ(pacing.CheckAdShow(c.protect), c.allowed) << c.name;
  }
}

// The cooldown lies between 119 and 121 seconds. The first request finds nothing loaded, yet it
// still logs its trigger and spends the cooldown. The refusal at 119 seconds logs nothing and does
// not restart the count, or the request two seconds later would fail as well.
TEST_F(FullScreenAdsTest, TheCooldownIsSpentByARequestAndRestartedByAClose) {
  const auto request = [] { return Ads().ShowInterstitialAd(AdTiming::jigsaw_level_exit, false, false); };
  EXPECT_FALSE(request()) << "nothing is loaded yet";
  EXPECT_EQ(TakeEventNames(), Lines{"interstitial_ad_trigger"});
  RunFor(119);
  EXPECT_FALSE(request());
  EXPECT_THAT(TakeShowEvents(), IsEmpty());
  RunFor(2);
  EXPECT_TRUE(request());

  // The ad stays open for 60 seconds, so the refusal below comes 179 seconds after the request but
  // 119 after the close. This shows that the count runs from the close.
  RunFor(60);
  CloseAd();
  RunFor(119);
  EXPECT_FALSE(request());
  RunFor(2);
  EXPECT_TRUE(request());
}

TEST_F(FullScreenAdsTest, FailedLoadsBackOffAndASuccessStartsOver) {
  std::vector<double> failures;
  Service().Events(AdFormat::Rewarded).onLoadFailed.Connect(Ads(), [&](const std::string&) {
    failures.push_back(Time::UnscaledNow());
  });
  // N gaps need N + 1 failures, hence the wait for more failures than delays. A failed ASSERT
  // leaves just this lambda, not the test.
  const auto expectDelays = [&](const std::vector<int>& delays) {
    failures.clear();
    Service().loadAnswer = StandInAnswer::Fail;
    ASSERT_TRUE(RunUntil([&] { return failures.size() > delays.size(); }, 300));
    for (std::size_t i = 0; i < delays.size(); ++i) EXPECT_NEAR(failures[i + 1] - failures[i], delays[i], 0.2);
  };
  expectDelays({2, 4, 8, 16, 32, 64, 64});

  int readyCalls = 0;
  Ads().SetRewardReadyAction(Ads(), [&] { ++readyCalls; });
  Service().loadAnswer = StandInAnswer::Succeed;
  // One second more than the capped delay of 64, so the pending retry has run and succeeded.
  RunFor(65);
  EXPECT_EQ(readyCalls, 1);

  Service().showAnswer = StandInAnswer::Fail;
  Ads().ShowRewardedAd(Ads(), [] { ADD_FAILURE() << "paid for an ad that never showed"; }, AdTiming::hint_1, false);
  // After a success the delays begin again at 2 seconds instead of staying at 64. The third retry
  // is due 8 seconds later, which the 9 seconds below cover.
  expectDelays({2, 4});
  Service().loadAnswer = StandInAnswer::Succeed;
  RunFor(9);
  EXPECT_TRUE(Ads().IsRewardedAdReady());
  EXPECT_EQ(readyCalls, 1);
}

TEST_F(FullScreenAdsTest, ARewardIsPaidOnlyForAWholeAdAndSurvivesOtherRequests) {
  Prepare();
  int rewards = 0;
  Ads().ShowRewardedAd(Ads(), [&] { ++rewards; }, AdTiming::hint_1, true);
  RunFor(1);
  Shot("rewarded");
  // Both requests are refused while the rewarded ad is up, and neither may disturb its pending
  // reward.
  EXPECT_FALSE(Ads().ShowInterstitialAd(AdTiming::app_resume_from_background, false, false));
  EXPECT_FALSE(Ads().ShowAppOpenAd(AdTiming::app_resume_from_background));
  RunFor(LocalAdMediation::RewardCountdownSeconds);
  CloseAd();
  EXPECT_EQ(rewards, 1);
  EXPECT_LT(Ads().GetCurCDTime(), 1);
  const std::string timing = R"({"trigger_timing":"hint_1"})";
  EXPECT_EQ(TakeShowEvents(), (Lines{"reward_ad_trigger" + timing, "reward_ad_show" + timing,
                                     "travel_rv_ad_show" + timing, "reward_ad_rewarded" + timing}));

  RunFor(1);
  Ads().ShowRewardedAd(Ads(), [&] { ++rewards; }, AdTiming::hint_2, false);
  // Closed before the countdown has run. The 5 seconds that follow give a late reward the chance
  // to show up in the count.
  CloseAd();
  RunFor(5);
  EXPECT_EQ(rewards, 1) << "closed early";

  // The temporary owner is destroyed at the end of this statement, so the callback is not run even
  // though the ad stays up for 5 seconds.
  Ads().ShowRewardedAd(Trackable{}, [&] { ++rewards; }, AdTiming::hint_2, false);
  RunFor(5);
  CloseAd();
  EXPECT_EQ(rewards, 1) << "its owner has gone";
}

// The button fills its canvas, so a tap that got past the ad would land on it and fail the test
// from the click handler.
TEST_F(FullScreenAdsTest, AnAdTakesEveryTouch) {
  Node& game = AddCanvas("Game", 1000).AddChild("Button").Stretch();
  game.Add<Image>();
  game.Add<Button>().onClick.Connect(game, [] { ADD_FAILURE() << "a touch went through the ad"; });
  Prepare();
  ASSERT_TRUE(Ads().ShowAppOpenAd(AdTiming::app_resume_from_background));
  RunFor(1);
  Fingers().Tap(Vec2{5, 5});
  CloseAd();
}

TEST_F(FullScreenAdsTest, AReturnShowsTheAdThatFitsTheTimeAway) {
  Scenes::Root().AddChild("Return").Add<ADBackGroundManager>();
  Prepare();
  // Leaves for the given wall-clock time, comes back and returns the names of the triggers logged
  // in the next second. It closes an ad that appeared, so the next case starts with a clear
  // screen.
  const auto returnAfter = [this](double seconds) {
    TakeEvents();
    Host().Pause();
    Host().MoveWallClock(seconds);
    Host().Resume();
    RunFor(1);
    Lines triggers = TakeEventNames();
    std::erase_if(triggers, [](const std::string& name) { return !name.ends_with("_trigger"); });
    if (IsAdOnScreen()) CloseAd();
    return triggers;
  };
  // Up to 600 seconds away shows nothing, 601 to 900 an app open ad, and 901 an interstitial. A
  // clock that was set back counts as no time away.
  const std::pair<double, Lines> cases[]{{-5000, {}},
                                         {600, {}},
                                         {601, {"appopen_ad_trigger"}},
                                         {900, {"appopen_ad_trigger"}},
                                         {901, {"interstitial_ad_trigger"}}};
  for (const auto& [away, triggers] : cases) {
    RunFor(AdPacing::AdCDOfficeTime + 1);
    EXPECT_EQ(returnAfter(away), triggers) << away;
  }
  // 700 seconds would bring an app open ad, but this call skips the RunFor that lets the cooldown
  // pass in the loop.
  EXPECT_THAT(returnAfter(700), IsEmpty()) << "an ad has only just closed";
}

}  // namespace
}  // namespace tesselko
