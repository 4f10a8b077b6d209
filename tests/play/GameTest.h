#pragma once

#include "app/GameOptions.h"
#include "support/ServedTest.h"

namespace tesselko {

// The whole game, launched as a player would launch it, against a content server of the test's own. A scenario may
// look at anything, and acts through touches only.
class GameTest : public ServedTest {
protected:
  static constexpr std::int64_t ServedJourneyId = 1001;

  GameTest();

  void OnLaunch() override;

  // Waits out the start-up screen.
  void AwaitMainScene();
  void RelaunchToMainScene(Exit exit = Exit::Quit);

  // Set these in the fixture's constructor, or before a relaunch.
  GameOptions gameOptions;
  // Off, the player has already been through every tutorial.
  bool withTutorials = false;
  // Off, the ad service does not start.
  bool withAds = false;
  // Off, the player has already seen the popup of the served journey as often as it shows.
  bool withJourneyPopup = false;
};

}  // namespace tesselko
