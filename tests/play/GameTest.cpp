/*
 * Launches the game for play tests. Everything the fixture's switches stand for is put in place
 * before Launch, so the game starts with it.
 */
#include "play/GameTest.h"

#include "app/Launch.h"
#include "player/Veteran.h"
#include "screens/startup/SplashPanel.h"

namespace tesselko {

GameTest::GameTest() {
  // The same id marks the popup as seen in OnLaunch; the two must agree.
  server.SetJourneyId(ServedJourneyId);
  log.Allow("Native touch relay disabled");
}

void GameTest::OnLaunch() {
  ServedTest::OnLaunch();
  Deployment::Current().standIns.ads = withAds;
  if (!withTutorials) Veteran::SkipTutorials();
  if (!withJourneyPopup) Veteran::SkipJourneyPopup(ServedJourneyId);
  Launch(gameOptions);
}

void GameTest::AwaitMainScene() {
  if (!RunUntil([] { return Scenes::CurrentName() == SplashPanel::MainSceneName; })) {
    throw std::runtime_error{"The start-up screen never left"};
  }
}

void GameTest::RelaunchToMainScene(Exit exit) {
  Relaunch(exit);
  AwaitMainScene();
}

}  // namespace tesselko
