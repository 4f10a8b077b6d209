#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "content_server/Calendar.h"
#include "content_server/Catalogue.h"

namespace tesselko::server {

// Writes the JSON answers of the web API as they stand at one moment. It must not outlive its catalogue.
class Answers {
public:
  using Json = nlohmann::json;

  // `fileUrl` is what precedes a file name in a URL.
  Answers(const Catalogue& catalogue, std::string fileUrl, ServerTime time);

  Json CategoryList() const { return ListCategories(false); }
  Json CollectionList() const { return ListCategories(true); }
  // Pages count from 1; one past the end has no rows.
  Json PicturePage(const Category& category, std::size_t page, std::size_t pageSize) const;
  Json DailyList(Date first, Date last) const;
  Json Banner(Date date) const;
  Json Journey(std::int64_t journeyId) const;
  Json JourneyPromotion(std::int64_t journeyId) const;

  // The content of the game's "CategoryPresetData" resource.
  Json PresetData() const;

private:
  Json ListCategories(bool collections) const;
  Json DescribeCategory(const Category& category, std::size_t sort) const;
  Json DescribePicture(const Picture& picture, const Category& category) const;
  Json DescribeDay(Date date) const;
  Json DescribeJourney(std::int64_t journeyId) const;

  const Catalogue& catalogue;
  std::string fileUrl;
  ServerTime time;
};

}  // namespace tesselko::server
