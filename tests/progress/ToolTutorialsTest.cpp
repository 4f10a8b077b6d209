/*
 * Drives the tool tutorials by calling the manager as the game would and recording the start
 * messages it publishes. Time passes through HeardWithin, which also empties the record, so
 * successive checks see just what is new. Listener and manager are set up on launch, and what was
 * learned is expected to outlast a relaunch.
 */
#include <gmock/gmock.h>

#include "framework/messaging/MessageBus.h"
#include "progress/tutorials/NewbieToolManager.h"
#include "saves/GameState.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using enum GameMessage;
using testing::ElementsAre;
using testing::IsEmpty;

class ToolTutorialsTest : public HostTest {
protected:
  struct Listener : Trackable {
    // The message is a template argument so that the recorded value comes from the handler itself,
    // one handler for each message subscribed to.
    template <GameMessage Message>
    void Hear() {
      heard.push_back(Message);
    }

    template <GameMessage... Messages>
    void Subscribe() {
      (MessageBus::Subscribe(Messages, *this, &Listener::Hear<Messages>), ...);
    }

    std::vector<GameMessage> heard;
  };

  void OnLaunch() override {
    Scenes::Root().AddChild("Tutorials").Add<NewbieToolManager>();
    listener.Subscribe<SideNewbieStepStart, ClearNewbieStepStart, BigPicNewbieStepStart, ChangeSkinNewbieStepStart,
                       TipsNewbieStepStart>();
  }

  static NewbieToolManager& Tools() { return *NewbieToolManager::Instance(); }

  // Messages published before the call but not yet collected are returned too.
  std::vector<GameMessage> HeardWithin(double seconds = 0.1) {
    RunFor(seconds);
    return std::exchange(listener.heard, {});
  }

  Listener listener;
};

TEST_F(ToolTutorialsTest, TwoBorderPiecesInARowTeachTheEdgeFilterOnceForGood) {
  // The interior piece breaks the run, so the border piece after it counts as the first again.
  for (const bool isSide : {true, false, true}) Tools().OnPuzzleOnBoard(isSide);
  EXPECT_THAT(HeardWithin(), IsEmpty());
  Tools().OnPuzzleOnBoard(true);
  EXPECT_THAT(HeardWithin(), ElementsAre(SideNewbieStepStart));

  Relaunch();
  for (int i = 0; i < 3; ++i) Tools().OnPuzzleOnBoard(true);
  EXPECT_THAT(HeardWithin(), IsEmpty());
}

TEST_F(ToolTutorialsTest, ThreeDropsMustComeWithinTwelveSecondsOfTheFirst) {
  // The drops fall at 0, 5, 13, 18 and 24 seconds. The third is 13 seconds after the first and so
  // too late, while the last three span 11 and fit.
  for (const double pause : {5.0, 8.0, 5.0, 6.0}) {
    Tools().OnPuzzleInTray();
    EXPECT_THAT(HeardWithin(pause), IsEmpty());
  }
  Tools().OnPuzzleInTray();
  EXPECT_THAT(HeardWithin(), ElementsAre(ClearNewbieStepStart));
  EXPECT_FALSE(Tools().GetNeedClearStep());
}

TEST_F(ToolTutorialsTest, APlacementCancelsTheViewerWaitOnlyInANormalGame) {
  Tools().StartBigPicWait();
  RunFor(4);
  Tools().OnPuzzleOnBoard(false);
  EXPECT_THAT(HeardWithin(8), IsEmpty());

  GameState::SetCurrentGameType(GameType::BlockFit);
  Tools().StartBigPicWait();
  // In a normal game these would cancel the wait and set off the edge and cleaning steps; here
  // they must do neither.
  for (int i = 0; i < 3; ++i) {
    Tools().OnPuzzleOnBoard(true);
    Tools().OnPuzzleInTray();
  }
  // The wait is five seconds: still silent at 4.9, heard by 5.1.
  EXPECT_THAT(HeardWithin(4.9), IsEmpty());
  EXPECT_THAT(HeardWithin(0.2), ElementsAre(BigPicNewbieStepStart));
  MessageBus::Publish(ToolNewbieStepComplate);
  EXPECT_THAT(HeardWithin(), IsEmpty());
}

TEST_F(ToolTutorialsTest, TheThirdNormalGameOfOneLaunchTeachesBackgrounds) {
  for (int i = 0; i < 2; ++i) Tools().OnGameStart();
  Relaunch();
  // The two starts before the relaunch do not count, nor does the FinalTouch game, so this loop
  // makes two and the next start is the third.
  for (const GameType type : {GameType::NormalGame, GameType::FinalTouch, GameType::NormalGame}) {
    GameState::SetCurrentGameType(type);
    Tools().OnGameStart();
  }
  EXPECT_THAT(HeardWithin(), IsEmpty());
  Tools().OnGameStart();
  EXPECT_THAT(HeardWithin(), ElementsAre(ChangeSkinNewbieStepStart));
}

TEST_F(ToolTutorialsTest, TheHintComesOnceAGameAfterTenIdleSecondsUntilOneIsUsed) {
  for (int game = 0; game < 2; ++game) {
    Tools().OnGameStart();
    RunFor(9);
    // A snap after nine seconds starts the ten idle seconds over.
    Tools().OnPieceSnep();
    EXPECT_THAT(HeardWithin(9.9), IsEmpty());
    // Long enough for a second and third wait of ten seconds, so a repeated hint would show up.
    EXPECT_THAT(HeardWithin(25), ElementsAre(TipsNewbieStepStart));
  }
  Tools().newbieToolData.SetTipsStepComplate();
  GameState::SetCurrentGameType(GameType::PieceHunter);
  Tools().OnGameStart();
  EXPECT_THAT(HeardWithin(15), IsEmpty());
}

TEST_F(ToolTutorialsTest, StepsTakeTurnsButTheHintDoesNotWait) {
  Tools().OnGameStart();
  for (int i = 0; i < 2; ++i) Tools().OnPuzzleOnBoard(true);
  // The three drops earn the cleaning step, but the edge step is still open, so it has to wait
  // until that one is reported complete.
  for (int i = 0; i < 3; ++i) Tools().OnPuzzleInTray();
  EXPECT_THAT(HeardWithin(11), ElementsAre(SideNewbieStepStart, TipsNewbieStepStart));
  MessageBus::Publish(ToolNewbieStepComplate);
  EXPECT_THAT(HeardWithin(), ElementsAre(ClearNewbieStepStart));
}

}  // namespace
}  // namespace tesselko
