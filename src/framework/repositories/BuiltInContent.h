#pragma once

#include <vector>

#include "framework/repositories/AudioRepository.h"
#include "framework/repositories/CategoriesRepository.h"
#include "framework/repositories/EffectRepository.h"
#include "framework/repositories/UIRepository.h"

namespace tesselko {

struct BuiltInContent {
  CategoriesRepository categoriesRepository;
  UIRepository uiRepository;
  AudioRepository audioRepository;
  EffectRepository effectRepository;
  // One for each piece count, by difficulty index.
  std::vector<PuzzleSettingsPtr> puzzleSettingsObjects;

  // The game's sounds, effects, cuts and common popups. A scene that wants categories adds its own.
  static BuiltInContent LoadShipped();
};

}  // namespace tesselko
