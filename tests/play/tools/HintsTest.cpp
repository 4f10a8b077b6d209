/*
 * Spends, earns and is offered hints in a running game, with a local ad service, without one, and
 * with tutorials on. Time matters in most tests: offers and rings come after idle seconds, so the
 * tests add up the seconds they let pass. The badge on the hint button tells which state it is in,
 * a count or the sign for a video, and the stored count is checked beside it where the two can
 * differ.
 */
#include "ads/AdMediationWrapper.h"
#include "play/tools/ToolsScenario.h"
#include "saves/GameState.h"
#include "screens/game/tools/HintButtonAnimator.h"
#include "services/ads/LocalAdMediation.h"

namespace tesselko {
namespace {

class HintsTest : public ToolsScenario {
protected:
  HintsTest() { withAds = true; }

  static std::string Badge() { return FindActive("HintButton/Video") ? "video" : ToolBar().txtTipCount->GetText(); }
  static bool IsOfferShown() { return FindActive("HintOffer"); }
  static LocalAdMediation& AdService() { return dynamic_cast<LocalAdMediation&>(Locate<AdMediation>()); }

  void AwaitVideo() {
    // Waits up to 90 seconds. On failure this leaves the helper, not the test that called it.
    ASSERT_TRUE(RunUntil([] { return AdMediationWrapper::Instance()->IsRewardedAdReady(); }, 90));
  }
  void WatchVideo() {
    RunFor(LocalAdMediation::RewardCountdownSeconds + 1);
    TapText("Close");
    RunFor(0.5);
  }
};

TEST_F(HintsTest, AreSpentStoredAndRefilledByAVideo) {
  StartGame();
  AwaitVideo();
  EXPECT_EQ(Badge(), "3");

  // The second tap comes while the first hint is still placing its pieces.
  Fingers().Tap(AwaitNode("HintButton"));
  Fingers().Tap(AwaitNode("HintButton"));
  RunFor(2);
  EXPECT_GT(ScriptedPlayer::PlacedCount(), 0);
  // Two taps have spent one hint, from 3 to 2.
  EXPECT_EQ(Badge(), "2");

  RelaunchToMainScene();
  StartGame();
  AwaitVideo();
  EXPECT_EQ(Badge(), "2");
  Use("HintButton");
  Use("HintButton");
  EXPECT_EQ(Badge(), "video");
  Shot("hints-video");

  const int placed = ScriptedPlayer::PlacedCount();
  Tap("HintButton");
  WatchVideo();
  EXPECT_EQ(Badge(), "1");
  EXPECT_EQ(Preferences::GetInt("tipCount"), 1);
  // The video adds a hint but does not use it, so the board stays as it was.
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), placed);
}

TEST_F(HintsTest, TheOfferComesAfterTwentyIdleSecondsAndPaysTwo) {
  // With the two from the offer this makes 100, which is stored in full but drawn as "99+".
  Preferences::SetInt("tipCount", 98);
  StartGame();
  RunFor(12);
  // The move starts the wait again. After the next 19 seconds the game has run for 31, more than
  // twenty, but has been idle for 19, so there is no offer yet; 5 more make 24.
  ASSERT_TRUE(Player().Place(1));
  RunFor(19);
  EXPECT_FALSE(IsOfferShown());
  RunFor(5);
  EXPECT_TRUE(IsOfferShown());
  Shot("hints-offer");

  // Left alone it runs out, and the wait starts again.
  RunFor(12);
  EXPECT_FALSE(IsOfferShown());
  ASSERT_TRUE(RunUntil(IsOfferShown, 20));

  // Taken at the last moment, it runs out behind the video.
  RunFor(13.5);
  Tap("HintOffer");
  WatchVideo();
  EXPECT_FALSE(IsOfferShown());
  EXPECT_EQ(Preferences::GetInt("tipCount"), 100);
  EXPECT_EQ(Badge(), "99+");
}

TEST_F(HintsTest, TheOfferFollowsWhetherAVideoIsReadyNow) {
  log.Allow("load");
  // Comes before the game starts, so that the counter is first drawn with a video ready.
  AwaitVideo();
  StartGame();

  // Something else uses up the video that was ready when the counter was last drawn.
  AdService().loadAnswer = StandInAnswer::Fail;
  // Loads fail from here on, so no other video takes the place of the one shown.
  AdMediationWrapper::Instance()->ShowRewardedAd(ToolBar(), [] {}, AdTiming::triple_diamonds, false);
  WatchVideo();
  RunFor(20);
  EXPECT_FALSE(IsOfferShown());

  for (int hint = 0; hint < 3; ++hint) Use("HintButton");
  // With no hints and no video the badge stays at 0. Once a load succeeds it has to change by
  // itself, without a tap.
  EXPECT_EQ(Badge(), "0");
  AdService().loadAnswer = StandInAnswer::Succeed;
  AwaitVideo();
  EXPECT_EQ(Badge(), "video");
  EXPECT_TRUE(RunUntil(IsOfferShown, 21));
}

TEST_F(HintsTest, AJourneyGameHasOnlyTheHintAndTheNextGameGetsItsRowBack) {
  StartGame();
  // Noted while the button is in its row, to show at the end that the journey layout has left
  // nothing behind.
  const Vec2 inRow = AwaitNode("HintButton").Position();
  GameState::SetCurrentGameType(GameType::BlockFit);
  ToolBar().RefreshToolBar();
  EXPECT_FALSE(FindActive("EdgeButton"));
  // The path has changed: the button now sits below JourneyHint, and further down it must be found
  // below Tools again.
  Use("JourneyHint/HintButton");
  EXPECT_EQ(Badge(), "2");

  GameState::SetCurrentGameType(GameType::NormalGame);
  ToolBar().RefreshToolBar();
  EXPECT_EQ(AwaitNode("Tools/HintButton").Position(), inRow);
  EXPECT_FALSE(ToolBar().journeyTitle->IsActiveSelf());
}

// No ad service at all, so no video is ever ready.
using HintsWithoutVideoTest = ToolsScenario;

TEST_F(HintsWithoutVideoTest, AnEmptyHintSaysThatNoVideoIsReady) {
  Preferences::SetInt("tipCount", 0);
  StartGame();
  EXPECT_EQ(ToolBar().txtTipCount->GetText(), "0");
  Use("HintButton");
  EXPECT_TRUE(FindText("Ad not ready"));
  // The refused tap must not place a piece.
  EXPECT_EQ(ScriptedPlayer::PlacedCount(), 0);
}

class ToolTutorialsTest : public ToolsScenario {
protected:
  ToolTutorialsTest() { withTutorials = true; }

  static bool HintRings() { return ToolBar().tipsAnim->Playing() == HintButtonAnimator::Clip::TipMove; }
};

TEST_F(ToolTutorialsTest, BubblesTakeTurnsAndTheHintRingsUntilItIsUsed) {
  StartGame();
  ASSERT_TRUE(Player().CarryHome(Piece(0, 0)));
  ASSERT_TRUE(Player().CarryHome(Piece(1, 0)));
  RunFor(1);
  EXPECT_TRUE(FindActive("EdgeBubble"));
  Shot("bubble-edge");

  // The first of these touches closes the bubble, which lets the next tutorial start.
  for (int drop = 0; drop < 3; ++drop) {
    ASSERT_TRUE(Player().Carry(Piece(2, 2), ScriptedPlayer::FindTray()->Parts().barBg->WorldRect().Center()));
    RunFor(0.5);
  }
  EXPECT_FALSE(FindActive("EdgeBubble"));
  EXPECT_TRUE(FindActive("CleanBubble"));

  // The ring starts by itself within 11 seconds. Using the hint then has to silence it, close the
  // open bubble and store its tutorial step.
  ASSERT_TRUE(RunUntil(HintRings, 11));
  Use("HintButton");
  EXPECT_FALSE(HintRings());
  EXPECT_FALSE(FindActive("CleanBubble"));
  EXPECT_EQ(Preferences::GetInt("Newbie_Tool_NeedTipsStep"), 1);

  // A tool that the player finds unaided needs no tutorial.
  Use("PictureButton");
  Use("ThemeButton");
  EXPECT_EQ(Preferences::GetInt("Newbie_Tool_NeedBigPicStep"), 1);
  EXPECT_EQ(Preferences::GetInt("Newbie_Tool_NeedChangeSkinStep"), 1);
}

}  // namespace
}  // namespace tesselko
