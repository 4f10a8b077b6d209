/*
 * Finishes puzzles and checks what follows the last piece: the sequence that locks the tools, the
 * reward, the popups after it, saved pictures, journey levels, and the video and the ad. The
 * fixtures differ in how the game is set up. Tutorials and ads are switched on in constructors,
 * which run before SetUp starts the game, while preferences are written after it. Several pauses
 * are chosen to fall inside SequenceTime, so a changed animation length can upset them.
 */
#include "engine/io/Preferences.h"
#include "framework/audio/AudioService.h"
#include "play/game/GameScreenTest.h"
#include "progress/journey/JourneyDataManager.h"
#include "progress/tutorials/NewbeeManager.h"
#include "saves/GameState.h"
#include "saves/SaveAppService.h"
#include "services/android/AbsentAndroidBridge.h"

namespace tesselko {
namespace {

class FirstEveningTest : public GameScreenTest {
protected:
  FirstEveningTest() { withTutorials = true; }
};

TEST_F(FirstEveningTest, TutorialFirstPuzzleLuckyDoubleAndARecommendationThatPaysDouble) {
  NewbeeManager& tutorial = *NewbeeManager::Instance();
  // Later star counts are relative to this one: 5 for the first picture, then 10 for the
  // recommended one, 15 in all.
  const int startingStars = SaveAppService::GetDiamand();

  ASSERT_TRUE(RunUntil([&] { return tutorial.Step1Finger().IsActiveInHierarchy(); }));
  const PictureItemPtr first = OpenPicture();
  EXPECT_FALSE(tutorial.Step1Finger().IsActiveInHierarchy());
  EXPECT_TRUE(tutorial.Step2Finger().IsActiveInHierarchy());
  Tap("Play");
  AwaitGame();
  EXPECT_TRUE(tutorial.Step3Finger().IsActiveInHierarchy());
  EXPECT_EQ(GameScreen().TotalPiecesCount(), 36);

  ASSERT_TRUE(Player().Finish());
  AwaitNode("GameOverView");
  AwaitText("Claim");
  RunFor(1);
  Shot("evening-1-reward");
  Tap("Claim");
  const Node& flyIn = AwaitNode("RewardAnimPopup");
  RunFor(0.6);
  Shot("evening-2-spray");
  // One flying star for each of the 5 that are paid, counted by name among the popup's children.
  EXPECT_EQ(std::ranges::count(flyIn.Children(), "FlyingStar", &Node::Name), 5);
  RunFor(0.4);
  Shot("evening-3-flight");
  AwaitText(std::to_string(startingStars + 5));
  EXPECT_EQ(SaveAppService::GetDiamand(), startingStars + 5);
  EXPECT_TRUE(SaveAppService::IsFinish(first->PictureID()));
  AwaitText("Lucky Double!");
  RunFor(2);
  Shot("evening-4-lucky-double");
  TapText("Great!");

  Tap("Recommendation1");
  Tap("Play");
  AwaitGame();
  EXPECT_NE(GameScreen().GetGameData()->PictureID(), first->PictureID());
  // This mark sets the picture apart from the first, whose reward was half as large.
  EXPECT_TRUE(GameScreen().GetGameData()->mPictureItemData->IsRecommend);
  ASSERT_TRUE(Player().Finish());
  ClaimReward();
  EXPECT_EQ(SaveAppService::GetDiamand(), startingStars + 5 + 10);
  AwaitNode("FavorablePopup");
  Shot("evening-5-rating");
}

class CompletionTest : public GameScreenTest {
protected:
  // Neither the lucky double nor any other offer follows the reward.
  void SetUp() override {
    GameScreenTest::SetUp();
    Preferences::SetInt("jigsaw_complete_num", 10);
    Preferences::SetInt("FavorablePopupShowCount", 3);
  }
};

TEST_F(CompletionTest, NothingCanBeOperatedDuringTheSequenceAndBackReturnsAfterIt) {
  StartGame();
  const GameTools& tools = GameScreen().tools;
  ASSERT_TRUE(Player().Finish());
  // The pauses add up, so the taps fall at 0, 1 and 3 seconds, all before the 5.3 at which the
  // rewards appear.
  for (const Seconds pause : {0.0f, 1.0f, 2.0f}) {
    RunFor(pause);
    Fingers().Tap(tools.backButton->GetNode());
    for (Button* tool : tools.topGroup->GetAllInChildren<Button>()) EXPECT_FALSE(tool->AcceptsInput());
  }
  EXPECT_EQ(ActiveCanvas(), "GameplayCanvas");

  ClaimReward();
  // The way back opens after the reward, while this tool stays locked.
  EXPECT_FALSE(tools.toolBar->tipsButton->AcceptsInput());
  LeaveGame();
  EXPECT_EQ(ActiveCanvas(), "MainMenuCanvas");
}

TEST_F(CompletionTest, AGameOpenedDuringTheSequenceIsUntouchedByItAndCanBeCompleted) {
  StartGame();
  ASSERT_TRUE(Player().Finish());
  RunFor(2.5);
  // A copy, since opening the next game may replace the data that the panel returns.
  GameOverlayOpenData again = *GameScreen().GetGameData();
  again.isLoadSaveData = false;
  Gameplay().OpenOverlay<GamePanel>(again);

  // By then 7.8 seconds have passed since the last piece, so the old sequence would have shown its
  // view if it were still running.
  RunFor(SequenceTime);
  EXPECT_FALSE(FindActive("GameOverView"));
  EXPECT_EQ(GameScreen().puzzle->GetNode().LocalScale(), Vec2(1));
  EXPECT_TRUE(GameScreen().tools.toolBar->tipsButton->AcceptsInput());
  ASSERT_TRUE(Player().Finish());
  AwaitNode("GameOverView");
}

TEST_F(CompletionTest, APhoneVibratesAtSnapsAndIsAskedForNotificationsAfterTheThirdPuzzle) {
  struct Phone : AbsentAndroidBridge {
    bool IsAvailable() const override { return true; }
    int ApiLevel() override { return 26; }
    bool HasVibrator() override { return true; }
    void VibrateOneShot(std::int64_t, int) override {
      // Counted before the throw, so a failing call is still recorded.
      ++vibrations;
      throw std::runtime_error{"A broken vibrator must not spoil the game"};
    }
    void RequestPermission(std::string_view permission) override { requested = permission; }

    int vibrations = 0;
    std::string requested;
  };
  const Phone& phone = Provide<AndroidBridge>(std::make_unique<Phone>());
  // Overrides the 10 from SetUp, so that this puzzle is the third to be completed.
  Preferences::SetInt("jigsaw_complete_num", 2);

  StartGame();
  ASSERT_TRUE(Player().Place(2));
  EXPECT_EQ(phone.vibrations, 2);
  AudioService::SetVibrationMute(true);
  ASSERT_TRUE(Player().Finish());
  // Still the 2 from before the mute, although the rest of the pieces have snapped in.
  EXPECT_EQ(phone.vibrations, 2);

  AwaitNode("Claim");
  EXPECT_EQ(phone.requested, "");
  ClaimReward();
  EXPECT_EQ(phone.requested, "android.permission.POST_NOTIFICATIONS");
}

TEST_F(CompletionTest, AFinishedPictureCanBeSavedOnBothScreensAndIsOnlyPlayedAgainAfterAsking) {
  const std::string id = StartGame()->PictureID();
  ASSERT_TRUE(Player().Finish());
  ClaimReward();
  Tap("SavePicBtn");
  AwaitText("Picture saved in album");
  TapText("More");
  RunFor(3);

  OpenPicture([&](const auto& picture) { return picture.PictureID() == id; });
  Tap("SavePicBtn");
  AwaitText("Picture saved in album");
  TapText("Play");
  TapText("Restart");
  AwaitGame();
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), 0);
}

TEST_F(CompletionTest, APostcardIsStoredWithTheSaveThatEarnsIt) {
  StartGame();
  JourneyDataManager::Instance().journeyData = JourneyData{.journeyId = 7};
  GameOverlayOpenData level = *GameScreen().GetGameData();
  level.mPictureItemData = BasePictureItemViewData::From(JourneyItemData{
      .Code = "level", .AwardData = JourneyAwardData{.awardId = 3}, .LevelData{.level = 1}, .JourneyId = 7});
  level.gameType = static_cast<int>(GameType::FinalTouch);
  level.missingPieces = 2;
  Gameplay().OpenOverlay<GamePanel>(level);
  AwaitText("Fill gaps to complete");

  ASSERT_TRUE(Player().Finish());
  // Killed half a second after the last piece, far short of the 5.3 to the rewards, so both the
  // level and the postcard must be stored by then.
  RunFor(0.5);
  Stop(Exit::Kill);
  Start();
  EXPECT_EQ(JourneyDataManager::Instance().GetJourneyCurrentLevel(), 2);
  EXPECT_EQ(JourneyDataManager::Instance().LoadJourneyAwardSave().journeyAwardDatas.size(), 1);
}

class CompletionAdTest : public CompletionTest {
protected:
  CompletionAdTest() { withAds = true; }

  // Ends as the rewards appear.
  void FinishAPictureWithAVideo() {
    StartGame([](const auto& picture) { return !picture.VideoURL().empty(); });
    RunFor(NewcomerTime);
    ASSERT_TRUE(Player().Finish());
    AwaitNode("Claim");
  }

  static bool IsAdShowing() { return FindText("Close"); }
  // A playing video puts another texture on the final image, so equality with the game's own
  // texture means the picture is showing.
  static bool ShowsStillPicture() {
    return GameScreen().puzzle->imgPuzzleFinal->GetTexture() == GameScreen().GetGameData()->texture;
  }

  static constexpr Seconds NewcomerTime = 180;
};

TEST_F(CompletionAdTest, TheVideoPlaysOnceBeforeTheInterstitial) {
  // Held up, so that its first pass is still running when the sequence ends.
  Stall(".mp4");
  // The picture comes down meanwhile, and on a busy machine must not be given up with the video.
  Host().SetPatience(std::chrono::seconds{8});
  FinishAPictureWithAVideo();
  RunFor(1);
  server.ClearFaults();
  Host().SetPatience(options.patience);

  ASSERT_TRUE(RunUntil([] { return !ShowsStillPicture(); }));
  RunFor(2.5);
  EXPECT_FALSE(IsAdShowing());
  // The ad is due between 2.5 and 4 seconds after the video has replaced the picture.
  EXPECT_TRUE(RunUntil(IsAdShowing, 1.5));
}

TEST_F(CompletionAdTest, ABrokenVideoLeavesThePictureAndReleasesTheAd) {
  Answer(".mp4", "not a video");
  FinishAPictureWithAVideo();
  // With no video to wait for, the ad has one second to appear, less than the 2.5 it is held back
  // in the test before.
  EXPECT_TRUE(RunUntil(IsAdShowing, 1));
  EXPECT_TRUE(ShowsStillPicture());
}

}  // namespace
}  // namespace tesselko
