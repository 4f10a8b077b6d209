/*
 * Checks milestones that are reported one time per installation: ad revenue thresholds and minutes
 * played on the first day. Both rest on totals kept in Preferences, so the tests seed or relaunch
 * around those values and then look at which events appear.
 */
#include "analytics/AdRevenueTracker.h"
#include "analytics/PlayTimeCounter.h"
#include "analytics/ReportingTest.h"
#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"

namespace tesselko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MilestonesTest : public ReportingTest {
protected:
  // Stores the history first, because the new counter has to find it in Preferences.
  static PlayTimeCounter& AddCounter(Seconds playedBefore, std::int64_t secondsSinceFirstOpen) {
    Preferences::SetFloat("D0_TotalPlayTime", playedBefore);
    Preferences::SetString("FirstOpenTime", std::to_string(WallClock::UnixSeconds() - secondsSinceFirstOpen));
    return AddCounter();
  }
  static PlayTimeCounter& AddCounter() { return Scenes::Root().AddChild("Game").Add<PlayTimeCounter>(); }
};

TEST_F(MilestonesTest, EachRevenueThresholdIsReportedOnceEvenWithoutTheAppServices) {
  // The total grows from row to row: 0.015, about 0.03, 0.11, then 1.11. One impression can pass
  // several thresholds, and the last passes none that is new.
  const std::pair<double, Lines> impressions[]{
      {0, {}},
      {-1, {}},
      {0.015, {"ad_revenue", "ad_revenue_001"}},
      // The stored total is a float, which leaves this just short of 0.03.
      {0.015, {"ad_revenue", "ad_revenue_002"}},
      {0.08, {"ad_revenue", "ad_revenue_003", "ad_revenue_005", "ad_revenue_010"}},
      {1, {"ad_revenue"}},
  };
  for (const auto& [usd, events] : impressions) {
    // Set on every pass because OnLaunch() turns it back on. The kill at the end of the pass shows
    // that the total is stored without a regular exit.
    AppDomainFlags::Get().IsAppServicesInitialized = false;
    AdRevenueTracker::HandleAdRevenue(usd, "platform", "INTER", "", "group", "creative");
    EXPECT_EQ(TakeEventNames(), events) << usd;
    Relaunch(Exit::Kill);
  }
}

TEST_F(MilestonesTest, PlayTimeCountsOnlyInGamesAndCarriesOver) {
  // Eleven minutes are already stored, yet nothing is reported until a game is active. Then the 2,
  // 5 and 10 minute milestones arrive together.
  PlayTimeCounter& counter = AddCounter(11 * 60, 60);
  RunFor(5);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  counter.isGameActive = true;
  RunFor(2);
  EXPECT_THAT(TakeEventNames(), ElementsAre("d0_2m_play", "d0_5m_play", "d0_10m_play"));
  EXPECT_THAT(TakeAttributions(), ElementsAre("d0_2m_play", "d0_5m_play", "d0_10m_play"));

  // A counter that goes before its first frame has no total to store.
  Relaunch();
  AddCounter();
  Relaunch();
  EXPECT_NEAR(Preferences::GetFloat("D0_TotalPlayTime"), 11 * 60 + 2, 0.1);

  AddCounter().isGameActive = true;
  RunFor(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(MilestonesTest, AMilestoneAfterTheFirstDayIsNotReported) {
  // 119 seconds plus 2 passes the 2 minute mark, but the first open lies one second more than a
  // day back.
  AddCounter(119, SecondsPerDay + 1).isGameActive = true;
  RunFor(2);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_FALSE(Preferences::HasKey("D0_Milestone_2"));
}

}  // namespace
}  // namespace tesselko
