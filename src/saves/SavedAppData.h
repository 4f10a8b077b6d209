#pragma once

#include <string>
#include <vector>

// The application save as it is stored. The members' names and their order are the file format.
namespace tesselko {

struct BaseSavedData {};

// One picture at one piece count.
struct PlayedPuzzleData : BaseSavedData {
  std::string PuzzleId;
  std::string SettingsId;
  int PlacedCount = 0;
  std::string PictureURL;
  int TotalCount = 0;
  // "normal", "daily", "theme" or empty.
  std::string PictureType;
  // -1 for none.
  int CategoryId = 0;
  // Where the picture was opened from.
  std::string PictureSource;

  bool IsFinished() const { return PlacedCount == TotalCount; }
  // From 0 to 1.
  float Progress() const { return TotalCount > 0 ? static_cast<float>(PlacedCount) / TotalCount : 0.0f; }

  void Members(auto& member) {
    member("PuzzleId", PuzzleId);
    member("SettingsId", SettingsId);
    member("PlacedCount", PlacedCount);
    member("PictureURL", PictureURL);
    member("TotalCount", TotalCount);
    member("PictureType", PictureType);
    member("CategoryId", CategoryId);
    member("PictureSource", PictureSource);
  }
};

// A collection bought with stars.
struct UnlockedCategoryData : BaseSavedData {
  int CategoryId = 0;
  std::string PictureURL;
  // Pictures in the collection.
  int Count = 0;
  // The price paid.
  int Diamond = 0;
  std::string Name;

  void Members(auto& member) {
    member("CategoryId", CategoryId);
    member("PictureURL", PictureURL);
    member("Count", Count);
    member("Diamond", Diamond);
    member("Name", Name);
  }
};

struct SavedAppData {
  // The star balance.
  int Diamand = 0;
  // The one saved last is last.
  std::vector<PlayedPuzzleData> PlayedPuzzleDatas;
  std::vector<UnlockedCategoryData> UnlockedCategoryDatas;

  void Members(auto& member) {
    member("Diamand", Diamand);
    member("PlayedPuzzleDatas", PlayedPuzzleDatas);
    member("UnlockedCategoryDatas", UnlockedCategoryDatas);
  }
};

}  // namespace tesselko
