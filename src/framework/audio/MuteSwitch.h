#pragma once

#include "Tesselko.h"
#include "engine/io/Preferences.h"

namespace tesselko {

// One of the player's two switches on the settings screen.
class MuteSwitch {
public:
  constexpr explicit MuteSwitch(std::string_view key) : key(key) {}

  bool IsMuted() const { return Preferences::GetInt(key) == 1; }
  void SetMuted(bool muted) const { Preferences::SetInt(key, muted); }

private:
  std::string_view key;
};

// Silences the sound effects as well as the music.
constexpr MuteSwitch MusicSwitch{"MusicMute"};
constexpr MuteSwitch VibrationSwitch{"VibrationMute"};

}  // namespace tesselko
