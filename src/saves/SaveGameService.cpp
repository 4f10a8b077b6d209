/*
 * Keeps each picture's game as a file and as an immutable shared copy in a map keyed by id. Store
 * updates the map, then the file, then the record in SaveAppService, and a failure in one step
 * does not stop the next. Loading asks the map first and turns to the file only on a miss. Journey
 * games branch off at the start of Store and touch none of these.
 */
#include "saves/SaveGameService.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <system_error>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "saves/GameState.h"
#include "saves/SaveAppService.h"
#include "saves/Settings.h"

namespace tesselko::SaveGameService {
namespace {

struct Cache {
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, std::shared_ptr<const SavedGameData>, std::less<>> savedGameDataDictionary;
};

auto& Cached() {
  return Global<Cache>().savedGameDataDictionary;
}

std::shared_ptr<const SavedGameData> Remember(std::string id, SavedGameData game) {
  // Puts a new object in the map and leaves the old one alone, so whoever still holds an earlier
  // pointer keeps an unchanged game.
  return Cached()[std::move(id)] = std::make_shared<const SavedGameData>(std::move(game));
}

std::filesystem::path Folder() {
  return Paths::Get().data / Settings::GameData::SaveFolderPath;
}

// The journey keeps its files and its picture folder among the saves.
bool IsJourneyName(std::string_view name) {
  return ToLower(name).starts_with("journey");
}

// The server chooses the id. SafeName never escapes a letter, so a name that begins with an escaped one is no other
// id's.
std::filesystem::path FileOf(std::string_view id) {
  const std::string name = Files::SafeName(id);
  // The id "Journey1" becomes "%4Aourney1", as J is 4A in hexadecimal. The name no longer begins
  // with "journey", so GetAllSavedGames does not skip it.
  return Folder() / (IsJourneyName(name) ? fmt::format("%{:02X}{}", int{name.front()}, name.substr(1)) : name);
}

void LogReadFailure(const std::filesystem::path& file, std::error_code reason) {
  const char* what = reason == std::errc::permission_denied ? "Access denied" : "IO exception";
  Log::Error("SaveGameService: {} when reading save file. Path: {}\n{}", what, file.string(), reason.message());
}

// A piece that is joined to another but not yet placed counts as half.
int PlacedCount(const SavedGameData& game) {
  const auto placed = std::ranges::count(game.data, PuzzlePieceState::Board, &PuzzlePieceSaveData::state);
  const auto joined = std::ranges::count_if(game.data, [](const PuzzlePieceSaveData& piece) {
    return piece.state == PuzzlePieceState::Overlay && piece.clusterId >= 0;
  });
  // Halves round up: 10 placed and 3 joined give 10 + 4 / 2 = 12. With 98 placed and the last 2
  // joined it is 99, so the picture does not yet count as finished.
  return static_cast<int>(placed + (joined + 1) / 2);
}

}  // namespace

void Init() {
  for (const SavedGameData& game : GetAllSavedGames()) {
    // The key is the id inside the save, since the file name may be escaped. A record without an
    // id could not be asked for.
    if (!game.puzzleId.empty()) Remember(game.puzzleId, game);
  }
}

void Store(SavedGameData game, const PictureFacts& picture, JourneySaves& journey) {
  // Both conditions are needed: with a journey type but no journey loaded, the game is saved like
  // an ordinary one.
  if (GameState::CurrentGameType() != GameType::NormalGame && journey.HasJourney()) {
    game.journeyId = picture.journeyId;
    game.journeyLevel = picture.journeyLevel;
    journey.UpdateJourneySave(std::move(game));
    return;
  }

  // Done before the write, so that the latest progress can still be loaded in this run when the
  // disk refuses it. It takes a copy because `game` is used below.
  Remember(game.puzzleId, game);
  const std::filesystem::path file = FileOf(game.puzzleId);
  if (const FileResult written = Files::Write(file, Json::Write(game, JsonMapping::Plain))) {
    Log::Info("Saved puzzle progress {} to {}", game.puzzleId, file.string());
  } else {
    Log::Error("SaveGame WriteAllText failed: {}\nPath:{}", written.error, file.string());
  }
  SaveAppService::DespiteFailedWrite([&] {
    SaveAppService::AddPlayedGame(picture.pictureType, picture.categoryId, picture.pictureSource, game.puzzleId,
                                  game.settingsId, game.pictureURL, PlacedCount(game),
                                  static_cast<int>(game.data.size() + game.trayData.size()));
  });
}

std::shared_ptr<const SavedGameData> LoadSavedGameData(std::string_view id) {
  if (const auto cached = Cached().find(id); cached != Cached().end()) return cached->second;
  std::optional<SavedGameData> game = TryReadSavedGameData(FileOf(id));
  // Filed under the id asked for, whatever id the save holds. A miss is not remembered, so the
  // next call tries the file again.
  return game ? Remember(std::string(id), std::move(*game)) : nullptr;
}

void DeleteSavedGameData(std::string_view puzzleId, std::string_view settingsId) {
  // The arguments may be views into the very records that are about to go.
  const std::string id(puzzleId);
  const std::string settings(settingsId);
  // Checked first so that a picture without a file is not logged as a failed removal.
  if (HaveSaveFile(id) && !Files::Remove(FileOf(id))) {
    Log::Error("SaveGameService: Could not delete save file. Path: {}", FileOf(id).string());
  }
  Cached().erase(id);
  SaveAppService::DespiteFailedWrite([&] { SaveAppService::DeletePlayedGameData(id, settings); });
}

bool HaveSaveFile(std::string_view id) {
  return Files::Exists(FileOf(id));
}

std::vector<SavedGameData> GetAllSavedGames() {
  // Comes before the listing so that a first launch has a folder to list.
  CheckFolder();
  std::vector<SavedGameData> games;
  for (const std::filesystem::path& file : Files::List(Folder())) {
    if (IsJourneyName(file.filename().string())) continue;
    if (std::optional<SavedGameData> game = TryReadSavedGameData(file)) games.push_back(std::move(*game));
  }
  return games;
}

std::optional<SavedGameData> TryReadSavedGameData(const std::filesystem::path& filePath) {
  if (!Files::Exists(filePath)) return std::nullopt;
  const std::string path = filePath.string();
  try {
    const std::optional<std::string> text = Files::Read(filePath);
    if (!text) {
      // errno has to be picked up right after the failed read, before another call can overwrite
      // it; that is why the path text is built earlier.
      LogReadFailure(filePath, {errno, std::generic_category()});
    } else if (IsBlank(*text)) {
      Log::Warning("SaveGameService: Empty save file detected. Path: {}", path);
    } else if (auto game = Json::Read<std::optional<SavedGameData>>(*text, JsonMapping::Plain)) {
      // A file holding just the JSON word null parses without error but gives no game, and falls
      // to the branch below.
      return game;
    } else {
      Log::Warning("SaveGameService: Parsed save data is null. Path: {}", path);
    }
  } catch (const JsonError& error) {
    Log::Warning("SaveGameService: JSON parse error when reading save file. Path: {}\n{}", path, error.what());
  } catch (const std::exception& error) {
    Log::Error("SaveGameService: Unexpected exception when reading save file. Path: {}\n{}", path, error.what());
  }
  return std::nullopt;
}

void CheckFolder() {
  // A failure is reported by the first write.
  std::error_code ignored;
  // The overload with an error code does not throw, so a folder that cannot be made does not stop
  // the launch. An existing folder is no error.
  std::filesystem::create_directories(Folder(), ignored);
}

}  // namespace tesselko::SaveGameService
