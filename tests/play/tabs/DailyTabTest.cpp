/*
 * Follows the daily pictures through finishing, folding months, failed and late answers, a change
 * of day and a resized window. Most checks compare the month headers in view, read as texts such
 * as "June 0/30", and the heights of nodes before and after a gesture. Relaunches are used where
 * the cache file matters: the new run then starts from what the earlier one stored.
 */
#include "engine/io/Files.h"
#include "play/tabs/TabScenario.h"
#include "screens/daily/TreeViewItemHead.h"
#include "screens/home/banner/BannerLayout.h"
#include "screens/home/banner/LibraryPageDailyItemView.h"

namespace tesselko {
namespace {

// Today is 18 June, and the server knows April to June.
class DailyTabTest : public TabScenario {
protected:
  static constexpr const char* DailyPath = "/api/item/daily/list";
  static constexpr const char* FetchFailed = "获取Daily列表失败";

  std::vector<std::string> MonthsInView() {
    std::vector<std::string> months;
    for (const auto* header : InView<TreeViewItemHead>())
      months.push_back(header->mText->GetText() + " " + header->mTextDesc->GetText());
    return months;
  }

  void TapMonth(int index) {
    Fingers().Tap(InView<TreeViewItemHead>().at(index)->GetNode());
    RunFor(1);
  }

  std::optional<std::string> CacheFile() { return Files::Read(Paths::Get().data / "daily_cache.json"); }
};

using Months = std::vector<std::string>;

TEST_F(DailyTabTest, AFinishedPictureRaisesItsMonthsCount) {
  OpenTab("Daily");
  EXPECT_EQ(MonthsInView(), Months{"June 0/30"});
  // The list begins with yesterday, because today's picture has a card of its own.
  EXPECT_EQ(InView().at(0)->ItemData()->mSDailyPicItemData->UnitDay, 17);

  PlayTile(1);
  FinishAndLeaveGame();
  Shot("daily-finished");
  EXPECT_EQ(MonthsInView(), Months{"June 1/30"});
  EXPECT_TRUE(InView().at(1)->mObjCompleteIcon->IsActiveInHierarchy());
  EXPECT_FALSE(InView().at(0)->mObjCompleteIcon->IsActiveInHierarchy());
}

TEST_F(DailyTabTest, MonthsFoldFromTheirOwnAndThePinnedHeaderAndTheViewSurvivesAVisitElsewhere) {
  OpenTab("Daily");
  Scroll(0.6f);
  Shot("daily-pinned");
  const Node& pinned = AwaitNode("PinnedMonth");
  const float top = pinned.Position().y;
  TapMonth(0);
  Shot("daily-folded");
  // June was folded from the pinned header. Its own header now has to stand with its upper edge
  // where the pinned one was, or the list would jump under the finger.
  EXPECT_FALSE(pinned.IsActiveSelf());
  ASSERT_EQ(MonthsInView(), (Months{"June 0/30", "May 0/31"}));
  EXPECT_NEAR(InView<TreeViewItemHead>()[0]->GetNode().WorldRect().YMax(), top, 0.01f);

  Scroll(0.6f);
  const std::string picture = InView().at(0)->ItemData()->PictureID();
  const Vec2 place = InView().at(0)->GetNode().Position();
  OpenTab("Collections");
  OpenTab("Daily");
  EXPECT_EQ(MonthsInView(), Months{"May 0/31"});
  EXPECT_EQ(InView().at(0)->ItemData()->PictureID(), picture);
  // The same picture at the same height shows that the tab kept its scroll position while another
  // was open.
  EXPECT_NEAR(InView().at(0)->GetNode().Position().y, place.y, 0.01f);

  Scroll(-0.6f);
  Scroll(-0.6f);
  ASSERT_EQ(MonthsInView(), (Months{"June 0/30", "May 0/31"}));
  const float mayHeight = InView<TreeViewItemHead>()[1]->GetNode().Position().y;
  TapMonth(1);
  ASSERT_EQ(MonthsInView(), (Months{"June 0/30", "May 0/31", "April 0/30"}));
  // May's header stays put while its days fold away, and April moves up below it.
  EXPECT_NEAR(InView<TreeViewItemHead>()[1]->GetNode().Position().y, mayHeight, 0.01f);
  // Folding, scrolling and changing tabs all work on the list that was fetched once.
  EXPECT_EQ(server.Requests(DailyPath).size(), 1u);
}

TEST_F(DailyTabTest, AFailedFirstFetchOffersARetryAndAnAnswerWithoutDataLeavesTheCache) {
  log.Expect(FetchFailed);
  log.Expect("HTTP 500");
  Answer(DailyPath, "", 500);
  OpenTab("Daily");
  server.ClearFaults();
  TapText("Try again");
  RunFor(1);
  EXPECT_EQ(MonthsInView(), Months{"June 0/30"});
  const auto cached = CacheFile();
  ASSERT_TRUE(cached);

  // Set before the relaunch, so that the new run's fetch meets it. That fetch fails and is logged
  // like the first, but the cached months stay in view without a retry, and the file must not be
  // overwritten.
  Answer(DailyPath, R"({"code": 200})");
  RelaunchToMainScene();
  OpenTab("Daily");
  EXPECT_EQ(log.Count(FetchFailed), 2);
  EXPECT_EQ(MonthsInView(), Months{"June 0/30"});
  EXPECT_FALSE(FindText("Try again"));
  EXPECT_EQ(CacheFile(), cached);
}

TEST_F(DailyTabTest, ALateAnswerReplacesYesterdaysCardEvenWhileTheTabIsHidden) {
  OpenTab("Daily");
  Host().MoveWallClock(SecondsPerDay);
  RelaunchToMainScene();
  ClaimReward();
  Stall(DailyPath);
  OpenTab("Daily");
  // With the new day's answer held back, the card still has the picture from before. Keeping its
  // texture allows the comparison below.
  const TexturePtr stale = InView<LibraryPageDailyItemView>().at(0)->mImageSelect->GetTexture();
  OpenTab("MyPuzzles");

  server.ClearFaults();
  Host().SetPatience(options.patience);
  RunFor(1);
  OpenTab("Daily");
  const auto* card = InView<LibraryPageDailyItemView>().at(0);
  EXPECT_EQ(card->mDayText->GetText(), "19");
  // A card without a texture would also differ from the stale one, so the next check alone would
  // not be enough.
  EXPECT_TRUE(card->mImageSelect->GetTexture());
  EXPECT_NE(card->mImageSelect->GetTexture(), stale);
  EXPECT_EQ(InView().at(0)->ItemData()->mSDailyPicItemData->UnitDay, 18);
}

// The card of the day keeps the home banner's height through a turned window, in view or not.
TEST_F(DailyTabTest, TheCardOfTheDayFollowsTheWindowOnTheTabAndOffIt) {
  OpenTab("Daily");
  // In the second round the window changes while another tab is open, and the card has to be right
  // on return.
  for (const bool onTab : {true, false}) {
    for (const Vec2Int& size : {Vec2Int{2000, 1100}, Vec2Int{1080, 1920}}) {
      if (!onTab) OpenTab("MyPuzzles");
      Host().Resize(size);
      RunFor(1);
      if (!onTab) OpenTab("Daily");
      const Node& card = InView<LibraryPageDailyItemView>().at(0)->GetNode();
      EXPECT_NEAR(card.Size().y, BannerHeight(card.Size().x), 0.01) << onTab << " " << size.x;
      // In the window of 2000 by 1100, a card that simply grew with its width could crowd out the
      // list.
      EXPECT_LT(card.Size().y, AwaitNode("DailyPanel").Size().y / 2) << onTab << " " << size.x;
    }
  }
}

}  // namespace
}  // namespace tesselko
