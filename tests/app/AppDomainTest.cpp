#include "analytics/ReportingTest.h"
#include "app/AppDomain.h"
#include "engine/core/DateTime.h"
#include "engine/io/Preferences.h"
#include "saves/SaveAppService.h"
#include "services/app/LocalAppServices.h"

namespace tesselko {
namespace {

class AppDomainTest : public ReportingTest {
protected:
  // Replaces the base version, which would set IsAppServicesInitialized by hand. Here AppDomain
  // has to earn that flag itself.
  void OnLaunch() override {
    ProvideStandIns(true);
    Scenes::Root().AddChild("AppDomain").Add<AppDomain>();
  }

  static LocalAppServices& Services() { return dynamic_cast<LocalAppServices&>(Locate<AppServices>()); }
  static std::pair<bool, bool> FirstOpenAndFirstDay() {
    return {AppDomainFlags::Get().IsFirstOpenApp, AppDomainFlags::Get().IsFirstDay};
  }
};

// From noon the clock moves to 23:59, still the first day, and then to 00:01. The first day is
// thus a calendar day and not 24 hours from the first open.
TEST_F(AppDomainTest, TheFirstOpenHappensOnceAndTheFirstDayEndsAtMidnightUtc) {
  const std::int64_t noon = options.unixSeconds;
  EXPECT_EQ(FirstOpenAndFirstDay(), std::pair(true, true));

  // Killed before its first frame.
  Host().MoveWallClock(SecondsPerDay / 2 - 60);
  Relaunch(Exit::Kill);
  EXPECT_EQ(FirstOpenAndFirstDay(), std::pair(false, true));

  Host().MoveWallClock(120);
  Relaunch();
  EXPECT_EQ(FirstOpenAndFirstDay(), std::pair(false, false));
  EXPECT_EQ(AppDomainFlags::FirstOpenTime(), noon);

  // Text that is no number and the largest 64-bit value, which would overflow if anything were
  // added to it. Both count as neither first open nor first day.
  for (const char* damaged : {"soon", "9223372036854775807"}) {
    Preferences::SetString("FirstOpenTime", damaged);
    Relaunch();
    EXPECT_EQ(FirstOpenAndFirstDay(), std::pair(false, false));
  }
  // Five launches have left the balance at 100.
  EXPECT_EQ(SaveAppService::GetDiamand(), 100);
}

TEST_F(AppDomainTest, AnalyticsStartsOnlyWhenTheCheckHasPassed) {
  Services().checkAnswer = StandInAnswer::Fail;
  log.Expect("Unavailable");
  RunFor(1);
  EXPECT_FALSE(AppDomainFlags::Get().IsAppServicesInitialized);
  EXPECT_EQ(TakeEvents(), Lines{});

  Relaunch();
  RunFor(1);
  EXPECT_EQ(TakeEventNames(), (Lines{"app_launch_screen_show", "sdk_init_complete"}));
  EXPECT_EQ(log.Count("registration token"), 1);
  EXPECT_EQ(log.Count("local-push-token"), 0);
}

TEST_F(AppDomainTest, RemoteConfigurationIsFetchedUpdatedAndMayFail) {
  LocalRemoteConfig& config = Services().GetRemoteConfig();
  RunFor(1);
  log.Expect("remoteConfigTest: 0.65");
  log.Expect("CollectionUnlockNum: 3");

  // A pushed value takes effect without a fetch.
  config.PushUpdate("CollectionUnlockNum", 5);
  log.Expect("RemoteConfig success finished.");
  RunFor(1);
  EXPECT_EQ(config.GetLong("CollectionUnlockNum"), 5);

  Deployment::Current().remoteConfig["CollectionUnlockNum"] = 7;
  config.fetchAnswer = StandInAnswer::Fail;
  log.Expect("LastFetchStatus: Failure");
  // The failed fetch keeps the pushed 5 although the deployment already holds 7; the next
  // successful one brings the 7.
  Await(AppDomain::FetchDataAsync());
  EXPECT_EQ(config.GetLong("CollectionUnlockNum"), 5);
  config.fetchAnswer = StandInAnswer::Succeed;
  Await(AppDomain::FetchDataAsync());
  EXPECT_EQ(config.GetLong("CollectionUnlockNum"), 7);
}

}  // namespace
}  // namespace tesselko
