/*
 * Ties the application save to the life of the scene and answers questions about cuts and
 * progress. The piece and row counts both rest on GetPuzzleSettingsIndex, so an unknown id passes
 * down the chain as -1, then 0.
 */
#include "framework/repositories/DataHandler.h"

#include <cmath>

#include "saves/SaveAppService.h"
#include "saves/SaveGameService.h"

namespace tesselko {

void DataHandler::Awake() {
  // The save is read only if the claim succeeds.
  if (ClaimInstance()) SaveAppService::LoadSavedGameData();
}

void DataHandler::OnApplicationPause(bool paused) {
  if (paused) SaveAppService::DespiteFailedWrite(SaveAppService::SaveAppData);
}

void DataHandler::OnApplicationQuit() {
  SaveAppService::DespiteFailedWrite(SaveAppService::SaveAppData);
}

int DataHandler::GetPuzzleSettingsIndex(std::string_view settingsId) const {
  for (int index = 0; index < std::ssize(content.puzzleSettingsObjects); ++index) {
    if (content.puzzleSettingsObjects[index]->puzzleSettings.id == settingsId) return index;
  }
  return -1;
}

int DataHandler::GetPuzzlePicesesCountBySettingsID(std::string_view settingsId) const {
  const int index = GetPuzzleSettingsIndex(settingsId);
  if (index < 0) return 0;
  const PuzzleSettings& settings = content.puzzleSettingsObjects[index]->puzzleSettings;
  return settings.rows * settings.columns;
}

int DataHandler::GetRowCount(std::string_view settingsId) const {
  // The root gives the rows of a square cut: 36 pieces make 6.
  return static_cast<int>(std::sqrt(GetPuzzlePicesesCountBySettingsID(settingsId)));
}

int DataHandler::GetPuzzleProgress(std::string_view pictureID) {
  const auto played = SaveAppService::GetPlayedGameByID(pictureID);
  // A played record isn't enough; its saved game must load as well.
  if (!played || !SaveGameService::LoadSavedGameData(played->PuzzleId)) return 0;
  // Cut off and not rounded, so 0.996 gives 99.
  return static_cast<int>(played->Progress() * 100);
}

}  // namespace tesselko
