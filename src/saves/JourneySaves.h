#pragma once

#include "saves/SavedGameData.h"

namespace tesselko {

// Where the save service sends a journey level's game.
class JourneySaves {
public:
  // Whether a journey has been loaded.
  virtual bool HasJourney() const = 0;
  virtual void UpdateJourneySave(SavedGameData currentLevelSave) = 0;

protected:
  ~JourneySaves() = default;
};

}  // namespace tesselko
