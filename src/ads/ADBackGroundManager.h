#pragma once

#include <cstdint>
#include <optional>

#include "Tesselko.h"
#include "engine/scene/Component.h"

namespace tesselko {

// Greets a player who returns after a long time away with one full-screen ad.
class ADBackGroundManager final : public Component {
private:
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void RecordPause();
  void ClearStoredPause() { pausedUtcTime.reset(); }
  void TryDisplayAd();

  // Unix milliseconds. A return raises both pause and focus; whichever comes first uses this up.
  std::optional<std::int64_t> pausedUtcTime;
};

}  // namespace tesselko
