#pragma once

#include "Tesselko.h"
#include "analytics/AnalyticCounters.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "progress/journey/JourneyDataManager.h"

namespace tesselko {

// Shows a badge for as long as the journey is locked. Puzzles are only completed while the main menu is hidden.
class JourneyLock : public Component {
public:
  explicit JourneyLock(Node& badge) : badge(badge) {}

  // Until the journey opens; 0 or less once it has.
  static int PuzzlesToGo() {
    return JourneyDataManager::UnlockPuzzleCount - Preferences::GetInt(AnalyticCounters::CompletedPuzzles);
  }

protected:
  void OnEnable() override { badge->SetActive(PuzzlesToGo() > 0); }

private:
  Handle<Node> badge;
};

}  // namespace tesselko
