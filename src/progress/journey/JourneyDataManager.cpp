/*
 * Fetches the journey and its promotion in background routines, and keeps the player's progress
 * and album in memory, backed by JSON files. A fetch sets `journeyData` and then has
 * `LoadJourneySave` bring the progress into line with it. The level and its saved game are read
 * through that same method, so a changed journey is noticed whichever call comes first. Saves
 * change the memory before the file, so the new state holds even if the write fails.
 */
#include "progress/journey/JourneyDataManager.h"

#include <algorithm>

#include "analytics/AnalyticCounters.h"
#include "content/net/NetDataManager.h"
#include "content/pictures/TextureService.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "saves/Settings.h"

namespace tesselko {
namespace {

constexpr Seconds RetryDelay = 0.4f;
constexpr int FinishedPercent = 100;
constexpr int MaxPopupShowings = 3;
constexpr std::string_view PopupJourneyKey = "journey_popupshow_id";
constexpr std::string_view PopupShowingsKey = "journey_popupshow_times";

// A file that cannot be read and one that cannot be parsed both give none, but only the second is
// logged here.
template <class Record>
std::optional<Record> ReadIfSound(const std::filesystem::path& file) {
  const auto text = Files::Read(file);
  if (!text) return std::nullopt;
  auto record = Json::TryRead<Record>(*text, JsonMapping::Plain);
  if (!record) Log::Warning("{} is damaged and counts as missing", file.string());
  return record;
}

template <class Record>
void Write(const std::filesystem::path& file, const Record& record, std::string_view complaint) {
  if (const auto written = Files::Write(file, Json::Write(record, JsonMapping::Plain)); !written) {
    Log::Error("{}: {}", complaint, written.error);
  }
}

// With a `retryCount` of 2 it asks up to three times, waiting between the tries; with 0 or less it
// asks once.
Task<std::optional<JourneyData>> RequestJourney(int retryCount) {
  for (;; --retryCount) {
    auto [success, message, journey] = co_await NetDataManager::Instance().GetJourneyData();
    // A successful answer without a list of levels counts as no journey and is not asked for
    // again; retries are for failed requests.
    if (success) co_return journey && journey->journeyDatas ? std::move(journey) : std::nullopt;
    if (retryCount <= 0) {
      Log::Error("Fail: {}", message);
      co_return std::nullopt;
    }
    co_await Wait(RetryDelay);
  }
}

}  // namespace

JourneyDataManager& JourneyDataManager::Instance() {
  return Global<JourneyDataManager>();
}

void JourneyDataManager::GenerateJourneyDataWithCache(const Trackable& owner, FetchCallback callback, int retryCount) {
  tasks.Start(FetchJourney(retryCount, true, owner.GetLife(), std::move(callback)));
}

void JourneyDataManager::GenerateJourneyData(int retryCount, const Trackable& owner,
                                             std::function<void(const JourneyData*)> callback) {
  // Fits the simpler callback to `FetchJourney`. The wrapper itself is never empty, so the check
  // for an empty callback has to be made inside it.
  auto withoutNewness = [callback = std::move(callback)](const JourneyData* journey, bool) {
    if (callback) callback(journey);
  };
  tasks.Start(FetchJourney(retryCount, false, owner.GetLife(), std::move(withoutNewness)));
}

Routine JourneyDataManager::FetchJourney(int retryCount, bool usesCache, Life owner, FetchCallback callback) {
  const std::optional<JourneyData> fetched = co_await RequestJourney(retryCount);
  bool isNew = false;
  if (fetched) {
    if (usesCache) {
      // The cache must be read before it is overwritten; afterwards the two ids would match and no
      // journey would be new.
      const auto cached = GetCachedJourneyData();
      isNew = !cached || cached->journeyId != fetched->journeyId;
      SaveJourneyDataToCache(*fetched);
    }
    journeyData = fetched;
    // Comes after `journeyData` is set, so that the callback already finds the progress that
    // belongs to this journey.
    LoadJourneySave();
  }
  // The owner is asked only here, after the last wait, as it may have died meanwhile. The pointer
  // leads to the member and not to the local copy, which ends with this routine.
  if (callback && owner.IsAlive()) callback(fetched ? &*journeyData : nullptr, isNew);
}

std::optional<JourneyData> JourneyDataManager::GetCachedJourneyData() const {
  // Having no file yet is an ordinary state, so it is told apart first and logs no error.
  if (!Files::Exists(GetJourneyCachePath())) return std::nullopt;
  try {
    return Json::Read<JourneyData>(Files::Read(GetJourneyCachePath()).value_or(""), JsonMapping::Plain);
  } catch (const JsonError& error) {
    Log::Error("Failed to load cached journey data: {}", error.what());
    return std::nullopt;
  }
}

// Works on its own copy, so the blanks filled in below do not reach the caller's journey.
void JourneyDataManager::SaveJourneyDataToCache(JourneyData journey) const {
  // The file's format has no null: what is absent is written as an empty list or a blank record.
  if (!journey.journeyDatas) journey.journeyDatas.emplace();
  for (JourneyPuzzleData& level : *journey.journeyDatas) {
    if (!level.awardData) level.awardData.emplace();
  }
  Write(GetJourneyCachePath(), journey, "Failed to save journey data to cache");
}

void JourneyDataManager::GetJourneyPopupData() {
  tasks.Start(FetchPromotion());
}

Routine JourneyDataManager::FetchPromotion() {
  auto [success, message, promotion] = co_await NetDataManager::Instance().GetJourneyPopupData();
  if (!success) {
    Log::Error("Failed to get journey popup data: {}", message);
    co_return;
  }
  journeyPopupData = std::move(promotion);
  if (TextureService* textures = TextureService::Instance(); textures && journeyPopupData) {
    textures->RequestTexture(journeyPopupData->headPicUrl, 0, false);
  }
}

bool JourneyDataManager::IsJourneyPopupShow() {
  // `isShowed` is not stored and is not cleared again, so there is at most one yes in a run of the
  // game.
  if (isShowed || !journeyPopupData) return false;
  if (Preferences::GetInt(AnalyticCounters::CompletedPuzzles) < UnlockPuzzleCount) return false;

  const JourneySaveData* save = LoadJourneySave();
  // A player who is past level 1 of the promoted journey has found it already.
  if (save && save->journeyId == journeyPopupData->journeyId && save->journeyCurrentLevel > 1) return false;

  // The count runs on across journeys, so once it is spent each new journey is promoted just once.
  const int showings = Preferences::GetInt(PopupShowingsKey);
  const std::string promoted = std::to_string(journeyPopupData->journeyId);
  // The same journey passes with a stored count of 0, 1 or 2 and is refused from 3 on; another id
  // passes at any count.
  if (Preferences::GetString(PopupJourneyKey) == promoted && showings >= MaxPopupShowings) return false;

  Preferences::SetString(PopupJourneyKey, promoted);
  AnalyticCounters::Raise(PopupShowingsKey);
  isShowed = true;
  return true;
}

const JourneySaveData* JourneyDataManager::LoadJourneySave() {
  CheckJourneyChange();
  return progress ? &*progress : nullptr;
}

void JourneyDataManager::CheckJourneyChange() {
  // Progress that has only not been read yet must not pass for none.
  if (!progress) progress = ReadIfSound<JourneySaveData>(GetJourneySavePath());
  if (!journeyData || (progress && progress->journeyId == journeyData->journeyId)) return;
  // The fresh record is only in memory until the next `SaveJourneySave`. Until then the file holds
  // the old journey, and a restart comes to the same result here once the journey is known.
  progress = JourneySaveData{.journeyCurrentLevel = 1, .journeyId = journeyData->journeyId};
}

void JourneyDataManager::UpdateJourneySave(SavedGameData game) {
  const JourneySaveData* current = LoadJourneySave();
  // A game with a `journeyId` of 0 does not say where it was begun. It is taken to belong to the
  // current journey and gets that id below.
  if (current && game.journeyId != 0 && game.journeyId != current->journeyId) {
    Log::Info("Journey {} has been replaced; its level {} is not saved", game.journeyId, game.journeyLevel);
    return;
  }

  JourneySaveData save = current ? *current : JourneySaveData{};
  // Counted from the level of the game and not from the current one, so saving a finished game
  // twice advances only once: level 7 at 100 percent gives 8 both times. An unfinished game leaves
  // the level as it is.
  if (game.lastPuzzleProgress >= FinishedPercent) save.journeyCurrentLevel = game.journeyLevel + 1;
  game.journeyId = save.journeyId;
  save.savedGameData = std::move(game);
  SaveJourneySave(std::move(save));
}

void JourneyDataManager::SaveJourneySave(JourneySaveData save) {
  progress = std::move(save);
  // `save` has been moved from by now, so the file is written from `progress`.
  Write(GetJourneySavePath(), *progress, "SaveJourneySave failed");
}

int JourneyDataManager::GetJourneyCurrentLevel(int defaultLevel) {
  const JourneySaveData* save = LoadJourneySave();
  // A level of 0 counts as unset. It arises when an unfinished game is saved while there is
  // neither progress nor a journey.
  return save && save->journeyCurrentLevel > 0 ? save->journeyCurrentLevel : defaultLevel;
}

const SavedGameData* JourneyDataManager::GetJourneyCurrentLevelSave() {
  const JourneySaveData* save = LoadJourneySave();
  // When level 7 is finished the current level is 8, but the saved game is still that of 7. The
  // levels differ, so there is nothing to resume.
  return save && save->savedGameData.journeyLevel == GetJourneyCurrentLevel() ? &save->savedGameData : nullptr;
}

const JourneyAwardLocalData& JourneyDataManager::LoadJourneyAwardSave() {
  // An empty album is kept as well, so a missing or damaged file is read only once.
  if (!album) album = ReadIfSound<JourneyAwardLocalData>(GetJourneySaveAwardPath()).value_or(JourneyAwardLocalData{});
  return *album;
}

void JourneyDataManager::UpdateJourneyAwardSave(JourneyAwardData& award) {
  JourneyAwardLocalData updated = LoadJourneyAwardSave();
  auto& awards = updated.journeyAwardDatas;
  // A postcard already in the album ends the call before anything is stamped, so `award` stays as
  // it came and no file is written.
  if (std::ranges::find(awards, award.awardId, &JourneyAwardData::awardId) != awards.end()) return;

  award.completeTime = WallClock::LocalNow().Format("yyyy/MM/dd");
  // A postcard of a journey that was replaced in mid-level keeps that journey's name and level.
  if (journeyData && (award.journeyId == 0 || award.journeyId == journeyData->journeyId)) {
    award.journeyId = journeyData->journeyId;
    award.journeyName = journeyData->journeyName;
    // The save has already moved the level on: after level 7 is completed the current one is 8,
    // and the postcard gets 7.
    award.level = GetJourneyCurrentLevel() - 1;
  }
  awards.push_back(award);
  SaveJourneyAward(std::move(updated));
}

void JourneyDataManager::SaveJourneyAward(JourneyAwardLocalData awards) {
  album = std::move(awards);
  Write(GetJourneySaveAwardPath(), *album, "SaveJourneyAward failed");
}

std::filesystem::path JourneyDataManager::GetSaveFolder() {
  return Paths::Get().data / Settings::GameData::SaveFolderPath;
}

void JourneyDataManager::CheckFolder() {
  // Taking an error code keeps `create_directories` from throwing. A folder that exists already is
  // not an error.
  std::error_code reportedByTheNextWrite;
  create_directories(GetSaveFolder(), reportedByTheNextWrite);
}

}  // namespace tesselko
