/*
 * Starts levels from the journey map and checks what is left on the screen when a start fails, is
 * closed halfway or comes with ads. SetUp leaves each test on the open map at level 1, and a test
 * then spoils the download or the level data before it taps Play. ExpectToStayOnTheMap is the
 * shared check for a start that must come to nothing.
 */
#include "play/journey/JourneyScenario.h"

namespace tesselko {
namespace {

class LevelLoader : public JourneyScenario {
protected:
  static constexpr const char* PicturePath = "/level1-";

  void SetUp() override {
    JourneyScenario::SetUp();
    HaveReached(1);
    OpenMap();
  }

  void ExpectToStayOnTheMap() {
    // Gives a start that should have been dropped four seconds to show itself.
    RunFor(4);
    EXPECT_FALSE(FindActive("LoadJourneyGamePopup"));
    EXPECT_FALSE(ScriptedPlayer::FindPuzzle());
    EXPECT_TRUE(FindActive("Controls/Play"));
  }
};

TEST_F(LevelLoader, BytesThatAreNoPictureAreAFailedDownload) {
  log.Expect("Failed to decode");
  Answer(PicturePath, "<html>Sign in to this network</html>");
  Tap("Controls/Play");
  AwaitText("No network, please check!");
  ExpectToStayOnTheMap();

  // The same level must start once the real picture is served, so the bad bytes must not be kept
  // as its picture.
  server.ClearFaults();
  PlayFromMap();
}

TEST_F(LevelLoader, AnUnknownPieceCountIsRefused) {
  log.Expect("unknown piece count: 120");
  // The piece count is changed in the map's own data, so the next tap on Play meets it.
  Map().GetNextLevelData()->mJourneyItemData->LevelData.totalPieces = 120;
  Tap("Controls/Play");
  ExpectToStayOnTheMap();
}

TEST_F(LevelLoader, ClosingItDuringTheDownloadStartsNothing) {
  Stall(PicturePath);
  Tap("Controls/Play");
  RunFor(3);
  Shot("loader-waiting");
  Tap("Close");
  server.ClearFaults();
  ExpectToStayOnTheMap();
}

class LevelLoaderAds : public LevelLoader {
protected:
  static constexpr Seconds NewcomerTime = 180;

  LevelLoaderAds() { withAds = true; }
};

TEST_F(LevelLoaderAds, ACancelledStartTakesItsBannerAwayAndTheEntryAdBeginsAtLevelThree) {
  RunFor(NewcomerTime);
  Tap("Controls/Play");
  AwaitNode("PlaceholderBanner");
  Tap("Close");
  ExpectToStayOnTheMap();
  EXPECT_FALSE(FindActive("PlaceholderBanner"));

  // Level 3 goes first: once its ad has been seen, a missing ad at level 2 cannot be put down to
  // ads not working at all.
  for (const int level : {3, 2}) {
    HaveReached(level);
    Tap("Controls/Play");
    const bool showsAd = RunUntil([] { return FindActive("PlaceholderAd") != nullptr; }, 4);
    EXPECT_EQ(showsAd, level == 3);
    if (showsAd) TapText("Close");
    RunFor(3);
    EXPECT_TRUE(FindActive("PlaceholderBanner")) << "the game screen keeps the banner";
    Tap("BackButton");
    if (RunUntil([] { return FindActive("PlaceholderAd") != nullptr; }, 1)) TapText("Close");
    RunFor(NewcomerTime);
  }
}

// Finishing level 1 moves the journey to level 2, which is still free of ads; finishing level 2 is not.
TEST_F(LevelLoaderAds, TheCompletionAdComesFromTheSecondLevelOn) {
  // Gives up after eight seconds, so the check that no ad comes takes all of them.
  const auto awaitAd = [this] { return RunUntil([] { return FindActive("PlaceholderAd") != nullptr; }, 8); };
  RunFor(NewcomerTime);
  PlayFromMap();
  FinishPuzzle();
  EXPECT_FALSE(awaitAd());

  ClaimStars();
  TapText("Level 2");
  AwaitLevel();
  FinishPuzzle();
  EXPECT_TRUE(awaitAd());
}

}  // namespace
}  // namespace tesselko
