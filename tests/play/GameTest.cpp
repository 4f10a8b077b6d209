#include "play/GameTest.h"

#include "app/Launch.h"
#include "engine/io/Preferences.h"
#include "screens/startup/SplashPanel.h"

namespace tesselko {
namespace {

constexpr const char* TutorialKeys[]{"Newbee_FirstOpenPictrue",
                                     "Newbee_FirstChoose",
                                     "Newbee_FirstPlay",
                                     "Newbie_Tool_NeedSidePiecesStep",
                                     "Newbie_Tool_NeedClearPiecesStep",
                                     "Newbie_Tool_NeedBigPicStep",
                                     "Newbie_Tool_NeedChangeSkinStep",
                                     "Newbie_Tool_NeedTipsStep"};

}  // namespace

GameTest::GameTest() {
  server.SetJourneyId(ServedJourneyId);
  log.Allow("Native touch relay disabled");
}

void GameTest::OnLaunch() {
  ServedTest::OnLaunch();
  Deployment::Current().standIns.ads = withAds;
  if (!withTutorials) {
    for (const char* key : TutorialKeys) Preferences::SetInt(key, 1);
  }
  if (!withJourneyPopup) {
    Preferences::SetString("journey_popupshow_id", std::to_string(ServedJourneyId));
    Preferences::SetInt("journey_popupshow_times", 3);
  }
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
