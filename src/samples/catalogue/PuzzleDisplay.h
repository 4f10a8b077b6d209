#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/ui/RawImage.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "framework/repositories/PuzzleInfoObject.h"

namespace tesselko {

// The icon's node has an AspectRatioFitter, which makes the picture cover its tile undistorted.
inline void ShowPicture(RawImage& icon, const PuzzleInfoObject& puzzle) {
  icon.SetTexture(puzzle.puzzleTexture);
  const Vec2 size{puzzle.puzzleTexture->Size()};
  icon.GetNode().Get<AspectRatioFitter>()->SetAspectRatio(size.x / size.y);
}

inline std::string GridText(const PuzzleSettingsObject& option) {
  return fmt::format("{}*{}", option.puzzleSettings.columns, option.puzzleSettings.rows);
}

}  // namespace tesselko
