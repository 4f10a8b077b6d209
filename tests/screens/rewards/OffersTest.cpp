/*
 * Plays through the two offers that are not rewards for a puzzle: stars for watching a video, and
 * the rating prompt. PopupsTest supplies the balance of 100, the ads and the counters; the outcome
 * is read from the balance, the preferences and the links handed to the opener.
 */
#include "engine/io/Preferences.h"
#include "screens/rewards/FavorablePopup.h"
#include "screens/rewards/GetADPopup.h"
#include "screens/rewards/PopupsTest.h"
#include "services/url/LocalUrlOpener.h"

namespace tesselko {
namespace {

class OffersTest : public PopupsTest {
protected:
  // Throws std::bad_cast if the located opener is not the local one.
  static const Lines& OpenedUrls() { return dynamic_cast<LocalUrlOpener&>(Locate<UrlOpener>()).Requests(); }
};

TEST_F(OffersTest, FreeStarsComeOnlyWithAVideoWatchedToItsReward) {
  const auto accept = [this] {
    const GetADPopup& popup = *MenuController::ShowPopup<GetADPopup>(GetADOpenData{});
    RunFor(1);
    Shot("free-stars");
    TapText("Watch");
    EXPECT_FALSE(popup.IsOpened());
  };
  // The first try has no ad ready and the second closes its ad at once. Both close the popup, and
  // neither pays.
  accept();
  Prepare();
  accept();
  CloseAd();
  EXPECT_EQ(Stars(), 100);

  ASSERT_TRUE(RunUntil([] { return Ads().IsRewardedAdReady(); }, 60));
  accept();
  WatchAd();
  EXPECT_EQ(Stars(), 110);
  EXPECT_EQ(watcher.coinMessages, 1);
}

TEST_F(OffersTest, ClosingTheRatingPromptUnansweredLetsItReturn) {
  QueueCounters();
  MenuController::ShowPopup<FavorablePopup>();
  AwaitText("Do you like Tesselko?");
  RunFor(1.4);
  Shot("rating");
  TapText("OK");
  AwaitText("Please select the rating");
  Tap("Card/Close");
  EXPECT_FALSE(Preferences::HasKey(FavorablePopup::ShowCountKey));
  // Three counters are queued, so a count of 1 shows that closing passes on exactly one turn.
  EXPECT_EQ(watcher.queueTurns, 1);
  EXPECT_TRUE(IsBackStackEmpty());
}

TEST_F(OffersTest, AnyRatingEndsTheAskingAndOnlyFiveStarsOpenTheStore) {
  const FavorablePopup& popup = *MenuController::ShowPopup<FavorablePopup>();
  // The last pick holds, even when it is lower than an earlier one: 5, 1, then 4 leaves 4.
  for (const int stars : {5, 1, 4}) {
    Tap(fmt::format("Star{}", stars));
    EXPECT_EQ(popup.GetCurStars(), stars);
  }
  RunFor(1);
  Shot("rating-chosen");
  TapText("OK");
  EXPECT_EQ(Preferences::GetInt(FavorablePopup::ShowCountKey), 999);
  EXPECT_THAT(OpenedUrls(), testing::IsEmpty());

  // The stored count does not keep a direct ShowPopup from opening the prompt again.
  MenuController::ShowPopup<FavorablePopup>();
  Tap("Star5");
  TapText("OK");
  EXPECT_EQ(OpenedUrls(), Lines{"market://details?id=" + Deployment::Current().applicationIdentifier});
}

}  // namespace
}  // namespace tesselko
