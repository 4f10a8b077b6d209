#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "Tesselko.h"
#include "content/records/JourneyRecords.h"
#include "engine/core/Handle.h"
#include "engine/core/TaskScope.h"
#include "progress/journey/JourneySaveData.h"
#include "saves/JourneySaves.h"

namespace tesselko {

// Owns all that the journey keeps: the journey as last fetched, the player's level with its saved game, the postcard
// album, and the promotion with the rule for showing it. Files are read on first use and replaced atomically; a
// failure is logged and the state in memory stands.
//
// The pointers and references it gives are good until the next call that changes the same record.
class JourneyDataManager final : public JourneySaves {
public:
  static constexpr std::string_view JourneyCacheFile = "journey_cache.json";
  static constexpr std::string_view JourneyCurrentFile = "journey_current.json";
  static constexpr std::string_view JourneyCurrentAwardFile = "journey_current_award.json";
  static constexpr int MaxLevel = 75;
  // Completed puzzles that open the journey to the player.
  static constexpr int UnlockPuzzleCount = 5;

  // The journey is null when none came. It is new when its id is not that of the cached one.
  using FetchCallback = std::function<void(const JourneyData* journey, bool isNew)>;

  static JourneyDataManager& Instance();

  // Fetches the journey into `journeyData` and the cache file, asking up to `retryCount` more times after a failure.
  // The fetch goes on when `owner` dies; only the callback is dropped.
  void GenerateJourneyDataWithCache(const Trackable& owner, FetchCallback callback, int retryCount);
  // The same without the cache file.
  void GenerateJourneyData(int retryCount, const Trackable& owner, std::function<void(const JourneyData*)> callback);
  std::optional<JourneyData> GetCachedJourneyData() const;
  void SaveJourneyDataToCache(JourneyData journey) const;

  // Fetches `journeyPopupData`, and then its picture into the texture service.
  void GetJourneyPopupData();
  // Whether the promotion may show now. A yes counts as a showing.
  bool IsJourneyPopupShow();

  // Null while there is neither a file nor a journey. Progress made in another journey than `journeyData` is dropped.
  const JourneySaveData* LoadJourneySave();
  void CheckJourneyChange();
  // Keeps the game, and moves on to the level after its `journeyLevel` when it is finished. Give it the `journeyId` it
  // was begun in: a game of a journey that has been replaced since changes nothing.
  void UpdateJourneySave(SavedGameData game) override;
  bool HasJourney() const override { return journeyData.has_value(); }
  void SaveJourneySave(JourneySaveData save);

  int GetJourneyCurrentLevel(int defaultLevel = 1);
  // The saved game of the current level, or null.
  const SavedGameData* GetJourneyCurrentLevelSave();
  bool HasCurrentProgress() { return GetJourneyCurrentLevelSave() != nullptr; }
  bool IsCompleted() { return GetJourneyCurrentLevel() > MaxLevel; }

  const JourneyAwardLocalData& LoadJourneyAwardSave();
  // Puts a postcard that the album lacks into it, stamping `award` with the date, the journey and the level just
  // completed. Call it after the save that advanced the level.
  void UpdateJourneyAwardSave(JourneyAwardData& award);
  void SaveJourneyAward(JourneyAwardLocalData awards);

  static std::filesystem::path GetSaveFolder();
  static std::filesystem::path GetJourneyCachePath() { return GetSaveFolder() / JourneyCacheFile; }
  static std::filesystem::path GetJourneySavePath() { return GetSaveFolder() / JourneyCurrentFile; }
  static std::filesystem::path GetJourneySaveAwardPath() { return GetSaveFolder() / JourneyCurrentAwardFile; }
  static void CheckFolder();

  // None until a fetch, or the journey tab from the cache, supplies one.
  std::optional<JourneyData> journeyData;
  std::optional<JourneyPopupData> journeyPopupData;

private:
  Routine FetchJourney(int retryCount, bool usesCache, Life owner, FetchCallback callback);
  Routine FetchPromotion();

  std::optional<JourneySaveData> progress;
  std::optional<JourneyAwardLocalData> album;
  bool isShowed = false;
  TaskScope tasks;
};

}  // namespace tesselko
