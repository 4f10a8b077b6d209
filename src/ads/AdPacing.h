#pragma once

#include <optional>

#include "Tesselko.h"
#include "engine/core/Math.h"

namespace tesselko {

// Decides whether the player may be interrupted by an interstitial.
class AdPacing {
public:
  // The least game time between two full-screen ads.
  static constexpr Seconds AdCDOfficeTime = 120;

  // Moves the clocks on by one frame of game time.
  void Advance(Seconds delta);
  void NoteServiceInitialized();
  void AddOpenPuzzleTimes() { ++openPuzzleTimes; }

  Seconds CooldownClock() const { return curAdDCTime; }
  void RestartCooldown() { curAdDCTime = 0; }

  // A yes spends the cooldown, whether or not an ad then turns out to be ready.
  bool CheckAdShow(bool needNewbieProtection);

private:
  bool IsInLaunchGrace() const;
  bool IsNewcomer() const;

  int openPuzzleTimes = 0;
  Seconds curAdDCTime = AdCDOfficeTime;
  Seconds curNewbieCDTime = 0;
  std::optional<double> sdkInitializedAt;
};

}  // namespace tesselko
