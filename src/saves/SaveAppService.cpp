/*
 * Holds the application save in one global optional that is filled from its file at the first
 * access. Getters read that copy, and changes alter it before SaveAppData writes the whole save
 * out again. The order matters: when the write throws, memory already has the change, so a later
 * save carries it. Played games stay sorted by their last save because a repeated one is moved to
 * the end, and searches run from the front.
 */
#include "saves/SaveAppService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "saves/LuckyDoubleManager.h"
#include "saves/Settings.h"

namespace tesselko::SaveAppService {
namespace {

struct State {
  // Empty means not read yet, which differs from a save that was read and holds nothing.
  std::optional<SavedAppData> save;
};

std::filesystem::path FilePath() {
  return Paths::Get().data / Settings::GameData::AppDataFolderPath / Settings::GameData::AppDataFileName;
}

// A balance from a damaged file, or a price from the server, may be any number.
int Saturated(std::int64_t stars) {
  using Limits = std::numeric_limits<int>;
  // The sums are made in 64 bits and cut back here, so a full balance plus 10 stays at the largest
  // int and does not overflow.
  return static_cast<int>(std::clamp<std::int64_t>(stars, Limits::min(), Limits::max()));
}

// The screens turn these counts into percentages and the widths of bars.
SavedAppData WithCountsInRange(SavedAppData save) {
  // A record of 120 out of 100 becomes 100 out of 100 and so counts as finished; -3 becomes 0.
  // With a total of 0 there is no upper bound to apply, and the placed count stays.
  for (PlayedPuzzleData& game : save.PlayedPuzzleDatas) {
    game.TotalCount = std::max(game.TotalCount, 0);
    game.PlacedCount = std::max(game.PlacedCount, 0);
    if (game.TotalCount > 0) game.PlacedCount = std::min(game.PlacedCount, game.TotalCount);
  }
  return save;
}

// A missing file, an empty one and a JSON null are ordinary fresh starts and give a default save
// without a log entry. Only a failed read or parse reaches the handler.
SavedAppData ReadFile() {
  const auto file = FilePath();
  if (!Files::Exists(file)) return {};
  try {
    const auto text = Files::Read(file);
    // Thrown so that an unreadable file takes the same path as a malformed one: logged, kept
    // aside, then an empty save.
    if (!text) throw std::runtime_error("cannot read " + file.string());
    if (text->empty()) return {};
    auto save = Json::Read<std::optional<SavedAppData>>(*text, JsonMapping::Plain);
    return save ? WithCountsInRange(std::move(*save)) : SavedAppData{};
  } catch (const std::exception& error) {
    Log::Error("LoadSavedGameData Error: {}", error.what());
    // The next change would otherwise replace the only copy of the player's stars.
    if (const auto kept = Files::KeepAside(file); !kept) Log::Error("{}", kept.error);
    return {};
  }
}

SavedAppData& Current() {
  auto& save = Global<State>().save;
  if (!save) save = ReadFile();
  return *save;
}

auto FindPlayed(std::string_view pictureId) {
  // The iterator points into the live list, so it must be used before anything is added, erased or
  // reloaded.
  return std::ranges::find(Current().PlayedPuzzleDatas, pictureId, &PlayedPuzzleData::PuzzleId);
}

std::vector<PlayedPuzzleData> PlayedGames(bool finished) {
  auto games = Current().PlayedPuzzleDatas;
  // Works on a copy, so the result outlives later changes. Finished means equal counts, which
  // includes 0 of 0.
  std::erase_if(games, [&](const PlayedPuzzleData& game) { return game.IsFinished() != finished; });
  return games;
}

}  // namespace

void LoadSavedGameData() {
  // Replaces the copy in memory without writing it first, so changes whose write failed are lost
  // here.
  Global<State>().save = ReadFile();
}

void SaveAppData() {
  const auto file = FilePath();
  const auto written = Files::Write(file, Json::Write(Current(), JsonMapping::Plain));
  if (!written) throw std::runtime_error(written.error);
  Log::Debug("Saved puzzle AppData to {}", file.string());
}

void DespiteFailedWrite(const std::function<void()>& change) {
  try {
    change();
  } catch (const std::runtime_error& error) {
    Log::Error("The application save could not be written: {}", error.what());
  }
}

int GetDiamand() {
  return Current().Diamand;
}

void SetDiamand(int balance) {
  Current().Diamand = balance;
  SaveAppData();
}

int AddDiamand(int addCount) {
  const int amount = GetDiamandChangeAmount(addCount);
  // During the lucky double a gain of 30 adds and returns 60, while -30 takes and returns 30. The
  // returned amount is not reduced when the balance hits its limit.
  SetDiamand(Saturated(std::int64_t{GetDiamand()} + amount));
  return amount;
}

int GetDiamandChangeAmount(int addCount) {
  return addCount > 0 && LuckyDoubleManager::Instence().HasLuckyDouble() ? Saturated(std::int64_t{2} * addCount)
                                                                         : addCount;
}

void AddPlayedGame(std::string pictureType, int categoryId, std::string pictureSource, std::string puzzleId,
                   std::string settingsId, std::string picURL, int placedCount, int totalCount) {
  auto& games = Current().PlayedPuzzleDatas;
  const auto known = std::ranges::find_if(
      games, [&](const PlayedPuzzleData& game) { return game.PuzzleId == puzzleId && game.TotalCount == totalCount; });
  if (known != games.end()) {
    known->PlacedCount = placedCount;
    // Moves the record to the end and keeps the order of the rest: with B known, A B C D becomes A
    // C D B. Afterwards `known` refers to C, so its fields must be set before this.
    std::rotate(known, known + 1, games.end());
  } else {
    games.push_back({.PuzzleId = std::move(puzzleId),
                     .SettingsId = std::move(settingsId),
                     .PlacedCount = placedCount,
                     .PictureURL = std::move(picURL),
                     .TotalCount = totalCount,
                     .PictureType = std::move(pictureType),
                     .CategoryId = categoryId,
                     .PictureSource = std::move(pictureSource)});
  }
  SaveAppData();
}

std::optional<PlayedPuzzleData> GetPlayedGameByID(std::string_view pictureId) {
  const auto game = FindPlayed(pictureId);
  if (game == Current().PlayedPuzzleDatas.end()) return std::nullopt;
  return *game;
}

bool IsFinish(std::string_view pictureId) {
  const auto game = FindPlayed(pictureId);
  return game != Current().PlayedPuzzleDatas.end() && game->IsFinished();
}

void DeletePlayedGameData(std::string_view puzzleId, std::string_view settingsId) {
  auto& games = Current().PlayedPuzzleDatas;
  const auto game = FindPlayed(puzzleId);
  if (game != games.end() && (settingsId.empty() || game->SettingsId == settingsId)) games.erase(game);
  SaveAppData();
}

const std::vector<PlayedPuzzleData>& GetPlayedGameDataList() {
  return Current().PlayedPuzzleDatas;
}

std::vector<PlayedPuzzleData> GetFinishedGameDataList() {
  return PlayedGames(true);
}

std::vector<PlayedPuzzleData> GetProgressGameDataList() {
  return PlayedGames(false);
}

bool IsCategoryUnlocked(int categoryId) {
  return std::ranges::count(Current().UnlockedCategoryDatas, categoryId, &UnlockedCategoryData::CategoryId) > 0;
}

void AddUnlockCategory(UnlockedCategoryData collection) {
  // The first record stays as it is, with the price paid then.
  if (IsCategoryUnlocked(collection.CategoryId)) return;
  Current().UnlockedCategoryDatas.push_back(std::move(collection));
  SaveAppData();
}

bool BuyCategory(UnlockedCategoryData collection) {
  if (IsCategoryUnlocked(collection.CategoryId)) return true;
  if (GetDiamand() < collection.Diamond) return false;
  // Set directly and not through SetDiamand, which would write the stars before the collection is
  // there. The write inside AddUnlockCategory then carries both: 50 stars and a price of 30 leave
  // 20 and the new entry.
  Current().Diamand = Saturated(std::int64_t{GetDiamand()} - collection.Diamond);
  DespiteFailedWrite([&] { AddUnlockCategory(std::move(collection)); });
  return true;
}

std::vector<UnlockedCategoryData> GetUnlockCollectionsDataList() {
  return Current().UnlockedCategoryDatas;
}

}  // namespace tesselko::SaveAppService
