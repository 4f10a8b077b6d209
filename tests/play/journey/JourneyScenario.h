#pragma once

#include "analytics/AnalyticCounters.h"
#include "engine/io/Preferences.h"
#include "play/GameTest.h"
#include "player/ScriptedPlayer.h"
#include "progress/journey/JourneyDataManager.h"
#include "screens/journey/JourneyPanel.h"
#include "support/RecordedEvents.h"

namespace tesselko {

// The whole game, with the steps that a player takes on a journey. Each throws when the game does not follow.
class JourneyScenario : public GameTest {
protected:
  static constexpr const char* JourneyPath = "/api/travel/info";

  // Saved state, for before the main scene has loaded.
  static void HaveCompleted(int puzzles) { Preferences::SetInt(AnalyticCounters::CompletedPuzzles, puzzles); }
  static void HaveReached(int level) {
    HaveCompleted(JourneyDataManager::UnlockPuzzleCount);
    Journeys().SaveJourneySave({.journeyCurrentLevel = level, .journeyId = ServedJourneyId});
  }

  // The analytics events of the journey and its postcards since they were last taken, as `name{"parameter":value}`.
  static std::vector<std::string> TakeJourneyEvents() {
    std::vector<std::string> events = RecordedEvents::TakeEvents();
    std::erase_if(events, [](std::string_view event) {
      return !event.starts_with("travel_") && !event.starts_with("postcard_") && !event.starts_with("award_");
    });
    return events;
  }

  static JourneyDataManager& Journeys() { return JourneyDataManager::Instance(); }
  static JourneyPanel& Map() { return *Scenes::Find<JourneyPanel>(); }
  ScriptedPlayer Player() { return ScriptedPlayer{Host()}; }

  // Those on the screen or not, by the level they stand for.
  static std::vector<int> LevelsShowing(std::string_view part) {
    std::vector<int> levels;
    for (const JourneyStepItem* step : Map().GetNode().GetAllInChildren<JourneyStepItem>()) {
      if (step->GetNode().Find(part)->IsActiveInHierarchy()) levels.push_back(step->Level());
    }
    std::ranges::sort(levels);
    return levels;
  }

  void OpenTab() {
    AwaitMainScene();
    Tap("JourneyToggle");
    RunFor(0.5);
  }

  void OpenMap() {
    OpenTab();
    AwaitNode("Controls/Play");
  }

  void AwaitLevel() {
    AwaitNode("LoadJourneyGamePopup");
    if (!RunUntil([] { return !FindActive("LoadJourneyGamePopup"); }, 20) || !ScriptedPlayer::FindPuzzle()) {
      throw std::runtime_error{"No level started"};
    }
  }

  void PlayFromMap() {
    Tap("Controls/Play");
    AwaitLevel();
  }

  void FinishPuzzle() {
    if (!Player().Finish()) throw std::runtime_error{"The puzzle could not be finished"};
    AwaitNode("GetRewardPopup", 20);
  }

  // Takes the stars, and turns down whatever is offered after them.
  void ClaimStars() {
    Tap("Buttons/Claim");
    for (RunFor(5); Node* close = FindActive("Close"); RunFor(3)) Fingers().Tap(*close);
  }
};

}  // namespace tesselko
