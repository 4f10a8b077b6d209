/*
 * Opens the journey map with different progress and with a server that is slow, failing or serving
 * another journey, and checks which steps appear. Progress is saved before the main scene loads,
 * then the tab is opened and the map read through its step items. Stalled or canned answers decide
 * whether the journey or its pictures come first, and ClearFaults lets the real ones through.
 */
#include <filesystem>

#include "content_server/Catalogue.h"
#include "framework/menu/MenuController.h"
#include "framework/messaging/EventQueueManager.h"
#include "play/journey/JourneyScenario.h"
#include "screens/journey/JourneyPopup.h"

namespace tesselko {
namespace {

constexpr auto BackgroundName = server::Catalogue::JourneyBackgroundName;

class JourneyMap : public JourneyScenario {
protected:
  // Leaves the journey in the cache, and its pictures not on disk.
  void CacheJourney(int level) {
    HaveReached(level);
    OpenMap();
    // The pictures go before the relaunch, so the next run has to ask the server for them and a
    // test can hold them back.
    std::filesystem::remove_all(JourneyDataManager::GetSaveFolder() / "Journey");
    Relaunch();
  }

  void AwaitFetched(std::int64_t journeyId) {
    // This watches the id in the cache, not the map, so a caller can look at the map before it is
    // built from the new journey.
    ASSERT_TRUE(RunUntil([&] { return Journeys().GetCachedJourneyData()->journeyId == journeyId; }, 1000));
  }

  // Each step is counted through one of the two parts, so a map built twice would give twice
  // MaxLevel.
  static int StepCount() { return static_cast<int>(LevelsShowing("Icon").size() + LevelsShowing("Ahead").size()); }
};

TEST_F(JourneyMap, ShowsEachKindOfStepAndCentresTheCurrentOne) {
  HaveReached(6);
  OpenMap();
  EXPECT_EQ(LevelsShowing("Finished"), (std::vector{1, 2, 3, 4, 5}));
  EXPECT_EQ(LevelsShowing("Ahead").front(), 7);
  EXPECT_EQ(LevelsShowing("Ahead")[1], 9) << "level 8 shows its postcard";
  // Step items count from zero, so level 6 is item 5.
  EXPECT_NEAR(ScreenCenterOf(Map().StepItems()[5]->GetNode()).y, ScreenCenterOf(*Map().scrollRect->Viewport()).y, 1);
}

TEST_F(JourneyMap, GlidesOnToTheNextLevelAfterOne) {
  constexpr int Level = 30;
  HaveReached(Level);
  OpenMap();
  RunFor(1);
  const float start = Map().scrollRect->VerticalNormalizedPosition();
  PlayFromMap();
  FinishPuzzle();
  ClaimStars();
  TapText("Back to map");

  std::vector<float> positions;
  // Each pass records the position and then runs on. The last of the 90 samples is taken as the
  // resting place, and a jump would leave no sample strictly between it and the start.
  for (int frame = 0; frame < 90; ++frame, RunFrames())
    positions.push_back(Map().scrollRect->VerticalNormalizedPosition());
  EXPECT_TRUE(std::ranges::any_of(positions, [&](float at) {
    return at > start + 0.001f && at < positions.back() - 0.001f;
  })) << "the map must glide, not jump";
  // Item 30 is level 31, the one after the level just finished.
  EXPECT_NEAR(ScreenCenterOf(Map().StepItems()[Level]->GetNode()).y, ScreenCenterOf(*Map().scrollRect->Viewport()).y,
              1);
}

TEST_F(JourneyMap, AFetchThatOvertakesTheCachedMapBuildsOnlyTheLatestOnce) {
  for (const std::int64_t served : {ServedJourneyId, ServedJourneyId + 1}) {
    CacheJourney(6);
    server.SetJourneyId(served);
    Preferences::SetString("journey_popupshow_id", std::to_string(served));
    // Without the background the cached map cannot be completed, which gives the fetch time to
    // overtake it. The step count of 0 below confirms that nothing was built yet.
    Stall(BackgroundName);
    OpenTab();
    AwaitFetched(served);
    RunFor(1);
    EXPECT_EQ(StepCount(), 0);

    server.ClearFaults();
    AwaitNode("Controls/Play", 1000);
    RunFor(2);
    EXPECT_EQ(StepCount(), JourneyDataManager::MaxLevel);
    // Progress belongs to a journey: the same id keeps level 6, while a new id starts again at 1.
    EXPECT_EQ(LevelsShowing("Current"), std::vector{served == ServedJourneyId ? 6 : 1});
    Relaunch();
  }
}

TEST_F(JourneyMap, AJourneyThatArrivesWhileTheTabIsHiddenReplacesTheMap) {
  CacheJourney(6);
  AwaitMainScene();
  server.SetJourneyId(ServedJourneyId + 1);
  Stall(JourneyPath);
  OpenTab();
  AwaitNode("Controls/Play", 1000);
  // A handle rather than a reference, because this step is expected to be destroyed. The handle
  // then tests as false.
  const Handle oldStep = Map().StepItems().front();
  Tap("Controls/Album");
  RunFor(1);

  server.ClearFaults();
  AwaitFetched(ServedJourneyId + 1);
  EXPECT_FALSE(Map().GetNextLevelData()) << "the old map's levels must not be played";
  Tap("Header/Back");
  AwaitText("Level 1", 1000);
  EXPECT_FALSE(oldStep);
  EXPECT_EQ(Map().GetNextLevelData()->mJourneyItemData->JourneyId, ServedJourneyId + 1);
}

TEST_F(JourneyMap, AFailedFetchCanBeRetriedAndTheMapDoesWithoutItsPictures) {
  log.Expect("Fail: ");
  log.Allow("HTTP 500");
  HaveReached(1);
  Answer(JourneyPath, "", 500);
  OpenTab();
  AwaitText("Couldn't load");

  server.ClearFaults();
  // This has to follow ClearFaults, which would wipe this answer along with the failed one.
  Answer(BackgroundName, "", 404);
  TapText("Try again");
  AwaitText("Level 1");
  Shot("map-bare");
  EXPECT_FALSE(FindText("Couldn't load"));
  EXPECT_EQ(StepCount(), JourneyDataManager::MaxLevel);
}

TEST_F(JourneyMap, AShortJourneyLeadsBackToTheMapAfterItsLastLevel) {
  CacheJourney(1);
  JourneyData journey = *Journeys().GetCachedJourneyData();
  journey.journeyDatas->resize(1);
  Journeys().SaveJourneyDataToCache(journey);
  // An answer without a journey leaves the shortened one in the cache in place.
  Answer(JourneyPath, "{}");
  OpenMap();
  EXPECT_EQ(StepCount(), 1);
  PlayFromMap();
  FinishPuzzle();
  ClaimStars();

  Tap("Column/Next");
  RunFor(1);
  EXPECT_TRUE(FindActive("Controls/Play"));
  EXPECT_FALSE(Map().playBtn->Interactable());
}

TEST_F(JourneyMap, ClosingThePopupPassesTheQueueOnAndPlayingEmptiesIt) {
  HaveReached(1);
  AwaitMainScene();
  RunFor(1);
  for (const auto& [button, expectedTurns] : {std::pair{"Head/Close", 1}, {"Column/Play", 0}}) {
    int turns = 0;
    auto& queue = EventQueueManager::Instence();
    // The event holds a reference to this pass's counter, so it must not stay queued after the
    // pass. Closing the popup runs it once, playing drops it unrun, and the queue has to be empty
    // either way.
    queue.EnqueueEvent(Map(), [&turns] { ++turns; });
    MenuController::ShowPopup<JourneyPopup>();
    RunFor(0.5);
    Tap(button);
    RunFor(0.5);
    EXPECT_EQ(turns, expectedTurns);
    EXPECT_TRUE(queue.IsQueueEmpty());
    EXPECT_FALSE(FindActive("JourneyPopup"));
  }
}

}  // namespace
}  // namespace tesselko
