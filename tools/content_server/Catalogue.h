#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content_server/Calendar.h"
#include "content_server/Manifest.h"
#include "content_server/Rendition.h"

namespace tesselko::server {

struct Picture {
  int id = 0;
  std::string code;
  Rendition rendition;
  std::vector<int> categoryIds;  // Its subject or collection first.
  int age = 0;                   // 0 for the newest picture, and different for each.
  bool hasVideo = false;

  std::string FileName() const { return code + ".jpg"; }
  std::string VideoName() const { return code + ".mp4"; }
};

struct Category {
  int id = 0;
  std::string code;
  std::string name;
  std::string description;
  std::string coverName;
  bool isCollection = false;
  std::vector<Picture> pictures;
};

struct JourneyStep {
  Picture picture;
  std::optional<std::string> postcardName;
};

// Everything on offer, laid out from a manifest. The same manifest always gives the same catalogue, and nothing
// changes after construction, so any thread may read it.
class Catalogue {
public:
  static constexpr int NewCategoryId = 117;
  static constexpr int ForYouCategoryId = 118;
  static constexpr const char* JourneyBackgroundName = "journey-bg.png";
  static constexpr const char* JourneyAwardIconName = "journey-award.png";
  static constexpr const char* JourneyNormalIconName = "journey-normal.png";
  static constexpr const char* JourneyHeadName = "journey-head.jpg";

  // `journeyArt` is the folder of "bg.png", "award.png" and "normal.png".
  Catalogue(Manifest pictures, const std::filesystem::path& journeyArt);

  // "New", "For You", the subjects, then the collections.
  const std::vector<Category>& Categories() const { return categories; }
  const Category* FindCategory(std::int64_t id) const;

  // The first pictures of "New", which also ship with the game.
  std::span<const Picture> Presets() const;
  Picture DailyPicture(Date date) const;
  const std::vector<JourneyStep>& Journey() const { return journey; }

  // What a file name in one of our URLs stands for; a picture's name may carry a size suffix such as "_512x512".
  std::optional<Rendition> FindFile(const std::string& name) const;

private:
  void AddFreeCategories();
  void AddCollections();
  void AddJourney(const std::filesystem::path& art);
  void Publish(const Picture& picture);
  std::optional<Rendition> FindFullSize(const std::string& name) const;

  Manifest manifest;
  std::vector<Category> categories;
  std::vector<JourneyStep> journey;
  std::map<std::string, Rendition> files;
};

}  // namespace tesselko::server
