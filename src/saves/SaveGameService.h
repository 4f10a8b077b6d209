#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "saves/JourneySaves.h"
#include "saves/SavedGameData.h"

// The progress of every started picture: one file each, replaced atomically, and a copy in memory. A running puzzle is
// saved with SaveGame in puzzle/board/SaveRunningGame.h.
//
// A file that cannot be read is logged and counts as no save. It is neither deleted nor repaired. A failed write
// is logged too, and never keeps the player from leaving or finishing a game.
namespace tesselko::SaveGameService {

// What is filed with a save about its picture.
struct PictureFacts {
  std::string pictureType;
  int categoryId = -1;
  std::string pictureSource;
  std::int64_t journeyId = 0;
  int journeyLevel = 0;
};

// Reads every save into memory. Called once, at launch.
void Init();

// A journey level's game goes to `journey` and nowhere else. Any other replaces its picture's save and updates the
// played pictures, also when the file cannot be written.
void Store(SavedGameData game, const PictureFacts& picture, JourneySaves& journey);

// Null when there is none.
std::shared_ptr<const SavedGameData> LoadSavedGameData(std::string_view id);
// A picture has one save, whatever its piece count.
inline std::shared_ptr<const SavedGameData> LoadSavedGameData(std::string_view puzzleId,
                                                              std::string_view /*settingsId*/) {
  return LoadSavedGameData(puzzleId);
}
// Also removes the picture from the played pictures.
void DeleteSavedGameData(std::string_view puzzleId, std::string_view settingsId);

bool HaveSaveFile(std::string_view id);
// From the files. One that holds some other JSON object gives a record with an empty puzzle id.
std::vector<SavedGameData> GetAllSavedGames();
std::optional<SavedGameData> TryReadSavedGameData(const std::filesystem::path& filePath);
// Makes the save folder when it is missing.
void CheckFolder();

}  // namespace tesselko::SaveGameService
