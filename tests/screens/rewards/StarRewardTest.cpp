/*
 * Follows stars from the reward popup to the balance: a claim or a video pays, RewardAnimPopup
 * flies the stars in, and only then does the event queue move on. Most tests start from
 * PopupsTest's 100 stars and compare the balance afterwards, with queued counters showing how many
 * turns a popup passed on. Postcards, the lucky double, failed saves and popups opened without
 * data take the same path with their own twists.
 */
#include <fstream>

#include "analytics/AnalyticCounters.h"
#include "engine/io/Preferences.h"
#include "framework/controls/NumTextComponent.h"
#include "progress/journey/JourneyDataManager.h"
#include "saves/LuckyDoubleManager.h"
#include "screens/journey/JourneyAwardPrefab.h"
#include "screens/rewards/GetRewardPopup.h"
#include "screens/rewards/LuckyDoubleOffer.h"
#include "screens/rewards/PopupsTest.h"
#include "screens/rewards/RewardAnimPopup.h"
#include "services/share/LocalShareSheet.h"

namespace tesselko {
namespace {

using enum GetRewardOverlayOpenData::RewardType;
using testing::Contains;

class StarRewardTest : public PopupsTest {
protected:
  static GetRewardPopup& Show(GetRewardOverlayOpenData data) {
    return *MenuController::ShowPopup<GetRewardPopup>(std::move(data));
  }

  // Read from the digits' art.
  static std::string ShownAmount(const GetRewardPopup& popup) {
    const NumTextComponent& number = *popup.numTextComponent;
    std::string text;
    for (const Image* image : number.GetNode().GetAllInChildren<Image>()) {
      // A sprite's position in numSprites is the digit it stands for. Images that are neither a
      // digit nor the plus sign add nothing.
      const auto digit = std::ranges::find(number.numSprites, image->GetSprite());
      if (digit != number.numSprites.end()) text += std::to_string(digit - number.numSprites.begin());
      if (image->GetSprite() == number.addSprite) text += '+';
    }
    return text;
  }

  void AwaitFlyInEnd() {
    // The popup has to be seen first: waiting only for its absence would succeed at once, before
    // it had opened.
    AwaitNode("RewardAnimPopup");
    ASSERT_TRUE(RunUntil([] { return !FindActive("RewardAnimPopup"); }));
  }
};

TEST_F(StarRewardTest, AClaimPaysFliesTheStarsInAndThenLetsTheQueueGoOn) {
  QueueCounters();
  GetRewardPopup& popup = Show({15, CompletePuzzle});
  RunFor(0.9);
  EXPECT_EQ(ShownAmount(popup), "+15");
  // The plain claim is held back at first, while the entry to the video is already reported as
  // shown.
  EXPECT_FALSE(FindText("Claim"));
  EXPECT_THAT(TakeEvents(), Contains(R"(reward_ad_entry_show{"trigger_timing":"triple_diamonds"})"));
  RunFor(1.2);
  Shot("reward-complete");

  TapText("Claim");
  EXPECT_EQ(Stars(), 115);
  EXPECT_EQ(watcher.coinMessages, 1);
  // The balance is paid on the tap, but the counter on screen still starts at 100 and reaches 115
  // as the stars come in.
  AwaitText("100");
  RunFor(0.8);
  Shot("reward-spray");
  RunFor(0.75);
  Shot("reward-flight");
  AwaitText("115");
  EXPECT_EQ(watcher.queueTurns, 0);
  AwaitFlyInEnd();
  EXPECT_EQ(watcher.queueTurns, 1);
  EXPECT_TRUE(IsBackStackEmpty());
}

TEST_F(StarRewardTest, TheVideoPaysTripleAndTheLuckyDoubleDoublesThat) {
  GetRewardPopup& popup = Show({75, Daily});
  Tap("Buttons/Video");
  EXPECT_TRUE(popup.IsOpened()) << "No ad is ready yet";
  Prepare();
  LuckyDoubleManager::Instence().OpenWindow();
  RunFrames();
  // The open window doubles 75 to the 150 shown. The video then triples that to 450, which makes
  // 550 with the starting 100.
  EXPECT_EQ(ShownAmount(popup), "+150");
  Shot("reward-daily");

  Tap("Buttons/Video");
  WatchAd();
  EXPECT_EQ(Stars(), 550);
  AwaitText("550");
}

TEST_F(StarRewardTest, OneOpeningPaysOnce) {
  Prepare();
  GetRewardPopup& popup = Show({5, CompletePuzzle});
  RunFor(2);
  // Two fingers, one on each button, in the same frame.
  popup.OnClickedVideoRewardButton();
  popup.OnClickedCommonRewardButton();
  popup.OnClickedCommonRewardButton();
  WatchAd();
  // Only the plain 5 is paid: neither the second claim nor the tripled 15 of the video is added.
  EXPECT_EQ(Stars(), 105);

  // Nor does a late reward pay for the opening after its own.
  ASSERT_TRUE(RunUntil([] { return Ads().IsRewardedAdReady(); }, 60));
  Show({5, CompletePuzzle}).OnClickedVideoRewardButton();
  // Opening this reward replaces the one whose video is pending, so the ad pays neither the 15 of
  // the old opening nor the 120 of this one.
  Show({40, Daily});
  WatchAd();
  EXPECT_EQ(Stars(), 105);
}

TEST_F(StarRewardTest, AFailedSaveDoesNotTrapThePlayer) {
  log.Expect("AppData");
  const auto folder = Paths::Get().data / "AppData";
  // The directory has to go first, for a file cannot be created under its name. With a plain file
  // there, saving into the folder fails, yet the fly-in must still end and the balance in memory
  // must hold the 5 stars.
  std::filesystem::remove_all(folder);
  std::ofstream{folder} << "in the way";
  Show({5, Daily});
  TapText("Claim");
  AwaitFlyInEnd();
  EXPECT_EQ(Stars(), 105);
}

TEST_F(StarRewardTest, APostcardIsSharedFliesToTheAlbumAndPaysAgainAsAFinishedPuzzle) {
  log.Expect("journey award texture is missing");
  JourneyDataManager::Instance().journeyData = JourneyData{.journeyId = 7, .journeyName = "Alps"};
  GetRewardPopup& popup = Show({10, JourneyAward, JourneyAwardData{.journeyName = "Alps", .awardId = 3}});
  AwaitText("2025/06/18");
  TapText("Share");
  // The first Share had no picture to send. Giving the card a texture lets the second one through,
  // which is why the sheet holds exactly one request.
  popup.journeyAward->rawImage->SetTexture(Sprite::Load("rewards/album").texture);
  TapText("Share");
  EXPECT_THAT(dynamic_cast<LocalShareSheet&>(Locate<ShareSheet>()).Requests(),
              testing::ElementsAre(testing::EndsWith("puzzle_Alps3.jpg")));
  EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"postcard_obtained", "postcard_click_share"}));
  RunFor(1);
  Shot("reward-postcard");

  TapText("Claim");
  EXPECT_EQ(Stars(), 110);
  // The first of the two payments changes the balance without a coins message. The second claim,
  // on the stars that follow the card, brings it to 120.
  EXPECT_EQ(watcher.coinMessages, 0);
  RunFor(0.85);
  Shot("reward-postcard-flight");

  AwaitNode("Stage/Stars");
  TapText("Claim");
  AwaitFlyInEnd();
  EXPECT_EQ(Stars(), 120);
  EXPECT_TRUE(IsBackStackEmpty());
}

TEST_F(StarRewardTest, TheLuckyDoubleIsAnnouncedOnceAndClosingItMakesWayForTheNextReward) {
  // Before any puzzle is finished this returns true, yet no double starts. It does not use up the
  // announcement either, as the call after the preference is set returns true again.
  EXPECT_TRUE(LuckyDoubleOffer::ShowLuckDoublePopup());
  EXPECT_FALSE(LuckyDoubleManager::Instence().HasLuckyDouble()) << "No puzzle has been finished";
  Preferences::SetInt(AnalyticCounters::CompletedPuzzles, 1);
  EXPECT_TRUE(LuckyDoubleOffer::ShowLuckDoublePopup());
  EXPECT_FALSE(LuckyDoubleOffer::ShowLuckDoublePopup());
  RunFor(2.2);
  Shot("reward-lucky");
  EXPECT_FALSE(FindText("Claim"));
  TapText("Great!");
  EXPECT_TRUE(IsBackStackEmpty());

  Show({0, LuckyDouble});
  EventQueueManager::Instence().EnqueueEvent(watcher, [] { Show({5, Daily}); });
  TapText("Great!");
  TapText("Claim");
  // The queued reward opens when "Great!" passes the turn on, and its 5 stars are paid doubled.
  EXPECT_EQ(Stars(), 110);
}

TEST_F(StarRewardTest, BetweenFiveAndTenStarsFlyAndTwoRunsNeverMix) {
  // The number flying is the number added, held between 5 and 10. Each run replaces the one
  // before: the second shows 10 stars, not 15.
  for (const auto& [added, flying] : {std::pair{3, 5}, {150, 10}, {8, 8}}) {
    const Node& popup = MenuController::ShowPopup<RewardAnimPopup>(RewardAnimOpenData{.addCount = added})->GetNode();
    RunFor(0.7);
    EXPECT_EQ(std::ranges::count(popup.Children(), "FlyingStar", &Node::Name), flying);
  }
  QueueCounters();
  Scenes::Find<RewardAnimPopup>()->CloseSelf(false, true);
  RunFor(4);
  // A run closed from outside must not advance the queue later, when its flight would have ended.
  EXPECT_EQ(watcher.queueTurns, 0);
}

TEST_F(StarRewardTest, NeitherPopupBlocksTheScreenWithoutItsData) {
  log.Expect("GetRewardPopup Open openData is null");
  MenuController::ShowPopup<GetRewardPopup>();
  EventQueueManager::Instence().EnqueueEvent(watcher, [] { MenuController::ShowPopup<RewardAnimPopup>(); });
  QueueCounters();
  // Runs the queued opening of RewardAnimPopup. Having no data, that popup passes the turn on by
  // itself, so one counter runs and the other two stay queued.
  EventQueueManager::Instence().ProcessNextEvent();
  RunFor(1);
  EXPECT_FALSE(FindActive("GetRewardPopup") || FindActive("RewardAnimPopup"));
  EXPECT_EQ(watcher.queueTurns, 1);
  EXPECT_TRUE(IsBackStackEmpty());
}

}  // namespace
}  // namespace tesselko
