#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "saves/SavedAppData.h"

// The player's stars, played pictures and unlocked collections: one file, read on first use and replaced atomically
// after every change.
//
// A write that fails throws std::runtime_error; the change stays in memory and goes out with the next save.
namespace tesselko::SaveAppService {

// Reads the file again. One that cannot be understood is logged and kept aside, and the state starts empty.
void LoadSavedGameData();
void SaveAppData();
// Makes a change for a flow that has to go on when the disk is full: a failed write is logged in place of thrown.
void DespiteFailedWrite(const std::function<void()>& change);

int GetDiamand();
// Never doubled.
void SetDiamand(int balance);
// Gives the amount applied. A negative amount spends, and the caller checks that the player can afford it.
int AddDiamand(int addCount);
// What AddDiamand would apply: gains count twice while the lucky double runs.
int GetDiamandChangeAmount(int addCount);

// A record of this picture and piece count takes the new placed count, keeps all else and becomes the newest.
void AddPlayedGame(std::string pictureType, int categoryId, std::string pictureSource, std::string puzzleId,
                   std::string settingsId, std::string picURL, int placedCount, int totalCount);
// Of a picture played at several piece counts, these three see only the oldest record.
std::optional<PlayedPuzzleData> GetPlayedGameByID(std::string_view pictureId);
bool IsFinish(std::string_view pictureId);
// An empty `settingsId` matches any.
void DeletePlayedGameData(std::string_view puzzleId, std::string_view settingsId);

// Oldest first. The reference is good until the next change or load.
const std::vector<PlayedPuzzleData>& GetPlayedGameDataList();
std::vector<PlayedPuzzleData> GetFinishedGameDataList();
std::vector<PlayedPuzzleData> GetProgressGameDataList();

bool IsCategoryUnlocked(int categoryId);
inline bool IsUnlockCollection(int categoryId) {
  return IsCategoryUnlocked(categoryId);
}
// Does nothing for a collection that is already unlocked.
void AddUnlockCategory(UnlockedCategoryData collection);
// Takes exactly its price and unlocks it, both in one write. One that is already unlocked costs nothing. False, with
// nothing changed, when the player has too few stars. A failed write is logged.
[[nodiscard]] bool BuyCategory(UnlockedCategoryData collection);
std::vector<UnlockedCategoryData> GetUnlockCollectionsDataList();

}  // namespace tesselko::SaveAppService
