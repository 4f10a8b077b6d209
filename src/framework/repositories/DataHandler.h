#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneSingleton.h"
#include "framework/repositories/BuiltInContent.h"

namespace tesselko {

// A scene's way to the content that ships with the game. It also reads the application save when it wakes, and writes
// it on pause and on quit.
class DataHandler : public Component, public SceneSingleton<DataHandler> {
public:
  explicit DataHandler(BuiltInContent content) : content(std::move(content)) {}

  const CategoriesRepository& GetCategoryRepository() const { return content.categoriesRepository; }
  const UIRepository& GetUIRepository() const { return content.uiRepository; }
  const AudioRepository& GetAudioRepository() const { return content.audioRepository; }
  const EffectRepository& GetEffectRepository() const { return content.effectRepository; }
  const std::vector<PuzzleSettingsPtr>& PuzzleSettingsObjects() const { return content.puzzleSettingsObjects; }

  // For an unknown id these give -1, 0 and 0.
  int GetPuzzleSettingsIndex(std::string_view settingsId) const;
  int GetPuzzlePicesesCountBySettingsID(std::string_view settingsId) const;
  int GetRowCount(std::string_view settingsId) const;

  // Per cent placed; 0 unless the picture has a game that can be resumed.
  static int GetPuzzleProgress(std::string_view pictureID);

protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

private:
  BuiltInContent content;
};

}  // namespace tesselko
