#pragma once

#include <optional>
#include <set>

#include "Tesselko.h"
#include "engine/scene/Component.h"

namespace tesselko {

// Counts the time spent in games and reports its milestones, once each, during the first 24 hours of the installation.
class PlayTimeCounter final : public Component {
public:
  // Time counts only while the game screen keeps this set.
  bool isGameActive = false;

  static bool IsWithinFirst24Hours();

private:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override { Save(); }

  void CheckMilestones();
  void Save() const;

  // Absent until it has been loaded, so that a counter that never started cannot overwrite the stored total.
  std::optional<Seconds> totalPlayTime;
  std::set<int> triggeredMilestones;
};

}  // namespace tesselko
