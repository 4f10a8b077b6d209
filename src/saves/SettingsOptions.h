#pragma once

namespace tesselko {

// The gameplay switches that SettingsService keeps.
enum class SettingsOptions { FreeSnap, Rotation, ShufflePieces };

}  // namespace tesselko
