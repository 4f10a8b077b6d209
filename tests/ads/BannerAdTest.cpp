/*
 * Checks the banner through the wrapper and the local mediation: its place on screen, when it
 * counts as shown, how a puzzle drag holds back refreshes and reports, and what a failed load does
 * to the entry ad. The tests advance time themselves and emit the service's signals where they
 * need extra loads. The count is a stored preference that adds up, while taking events clears them
 * for the next check.
 */
#include "ads/AdsTest.h"
#include "analytics/AnalyticCounters.h"
#include "engine/core/Screen.h"
#include "engine/io/Preferences.h"

namespace tesselko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BannerAdTest : public AdsTest {
protected:
  static int Shown() { return Preferences::GetInt(AnalyticCounters::BannersShown); }

  // Plays one load and its payment without waiting out a refresh interval. With the banner
  // showing, each call is worth one more in Shown and one "adRevenue" attribution.
  static void LoadAndPay() {
    Service().Events(AdFormat::Banner).onLoaded.Emit(Units().banner);
    Service().Events(AdFormat::Banner).onRevenuePaid.Emit({0.001, "net", Units().banner, "banner", "group", "", "cat"});
  }
};

TEST_F(BannerAdTest, AnEarlyRequestShowsItCentredAboveTheBottomEdge) {
  Ads().ShowBannerAd();
  const Rect strip = AwaitNode("PlaceholderBanner/Strip").WorldRect();
  Shot("banner");
  const float dp = Service().ScreenDensity();
  EXPECT_NEAR(strip.Center().x, 0, 0.01);
  // Measured in pixels from the bottom edge: at a density of 3, a gap of 24 pixels reads as 8.
  EXPECT_NEAR(Screen::FromWorld(strip.Min()).y / dp, 8, 0.5);
  EXPECT_NEAR(strip.width * Screen::PixelsPerWorldUnit() / dp, 320, 0.5);
  Ads().HideBanner();
  EXPECT_FALSE(IsBannerOnScreen());
}

// Made on a wide window and shown on a tall one, or the other way round, it stays centred on the screen and as far
// above the bottom edge as it was made, with the size it was made with as far as the screen is wide enough for it.
TEST_F(BannerAdTest, AWindowThatChangesShapeKeepsItCentredAboveTheBottomEdge) {
  struct Turn {
    Vec2Int made, shown;
    float widthDp;
  };
  // A `widthDp` of 0 means that the strip should fill the window: the one made on the window 2000
  // wide is expected to shrink to 1080 pixels.
  for (const auto& [made, shown, widthDp] :
       {Turn{{1080, 1920}, {2000, 1100}, 320}, Turn{{2000, 1100}, {1080, 1920}, 0}}) {
    options.size = made;
    Relaunch();
    Ads().ShowBannerAd();
    // Taken before the resize, because a strip that is narrowed has to lose height in proportion.
    const float madeAspect = AwaitNode("PlaceholderBanner/Strip").WorldRect().Size().x /
                             AwaitNode("PlaceholderBanner/Strip").WorldRect().Size().y;
    Host().Resize(shown);
    RunFor(1);
    const Rect strip = AwaitNode("PlaceholderBanner/Strip").WorldRect();
    const float dp = Service().ScreenDensity();
    const float width = strip.width * Screen::PixelsPerWorldUnit();
    EXPECT_NEAR(strip.Center().x, 0, 0.01) << shown.x;
    EXPECT_NEAR(Screen::FromWorld(strip.Min()).y / dp, 8, 0.5) << shown.x;
    EXPECT_NEAR(width, widthDp > 0 ? widthDp * dp : shown.x, 0.5) << shown.x;
    EXPECT_NEAR(strip.width / strip.height, madeAspect, 0.01) << shown.x;
  }
}

TEST_F(BannerAdTest, ItCountsOnlyOnScreenAndReportsEveryTwentieth) {
  Preferences::SetInt(AnalyticCounters::BannersShown, 18);
  Preferences::SetInt(AnalyticCounters::BannerLoadFailures, 4);
  // More than three refresh intervals without a request must not add to the count.
  RunFor(100);
  EXPECT_EQ(Shown(), 18);
  Ads().ShowBannerAd();
  // Asking again for a banner that is already up does not count twice.
  Ads().ShowBannerAd();
  EXPECT_EQ(Shown(), 19);
  // Refreshes at 30 and 60 seconds take the count from 19 to 21, and the extra second lets the
  // latter land. The report goes out on passing 20, hence the 20 in it.
  RunFor(2 * LocalAdMediation::BannerRefreshInterval + 1);
  EXPECT_EQ(Shown(), 21);
  EXPECT_THAT(TakeShowEvents(),
              ElementsAre(R"(banner_ad_batch_report{"max_ad_request_count":1,"max_ad_show_success_count":20,)"
                          R"("max_ad_load_fail_count":4,"max_ad_show_fail_count":4})"));
}

TEST_F(BannerAdTest, ADragHoldsRefreshAndReportsUntilThePlayerRests) {
  Ads().ShowBannerAd();
  Prepare();
  Ads().SetPuzzleDragActive(true);
  // Long enough for two refreshes, neither of which may happen during the drag.
  RunFor(2 * LocalAdMediation::BannerRefreshInterval);
  for (int i = 0; i < 3; ++i) LoadAndPay();
  Ads().SetPuzzleDragActive(false);
  // Too short a rest: the next drag begins before the three held loads are let through, so the
  // count stays at the 1 from the first showing.
  RunFor(0.2);
  Ads().SetPuzzleDragActive(true);
  RunFor(1);
  EXPECT_EQ(Shown(), 1);
  EXPECT_THAT(TakeEvents(), IsEmpty());

  Ads().SetPuzzleDragActive(false);
  // A rest of 0.3 seconds is enough, and the held loads arrive together: 1 + 3 = 4.
  RunFor(0.3);
  EXPECT_EQ(Shown(), 4);
  EXPECT_EQ(TakeAttributions(), Lines(3, "adRevenue"));

  // Clears the events of those three, so that the last check sees only the load that follows.
  TakeEvents();
  Ads().SetPuzzleDragActive(true);
  LoadAndPay();
  // Hiding lets the held load through at once, although the drag is still on.
  Ads().HideBanner();
  EXPECT_EQ(Shown(), 5);
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre(R"(ad_impression{"ad_platform":"LocalMediation","ad_source":"net","ad_unit_name":"android-banner",)"
                  R"("ad_format":"banner","value":0.001,"currency":"USD"})",
                  R"(ad_revenue{"currency":"USD","value":0.001,"ad_platform":"LocalMediation","ad_type":"BANNER",)"
                  R"("campaign":"","adgroup":"group","ad":"cat"})"));
}

// Every format is loaded first, so the entry ad is not skipped for want of one. The wait then
// takes no time at all and reports nothing.
TEST_F(BannerAdTest, AFailedLoadRulesOutTheEntryAd) {
  Prepare();
  Service().Events(AdFormat::Banner).onLoadFailed.Emit(Units().banner);
  EXPECT_EQ(TimeGameEntry(), 0);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace tesselko
