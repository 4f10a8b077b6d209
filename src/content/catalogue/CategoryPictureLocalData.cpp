/*
 * Reads the list of bundled pictures from a resource once, when the shared instance is made, and
 * answers from memory afterwards. A missing resource, text that does not parse and a record
 * without pictures are each logged and end in an empty list, so construction goes on.
 */
#include "content/catalogue/CategoryPictureLocalData.h"

#include <algorithm>

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace tesselko {
namespace {

std::vector<CategoryPictureItemData> LoadPresetData() {
  const auto text = Resources::Read("CategoryPresetData");
  if (!text) {
    Log::Error("Could not find CategoryPresetData.json file in Resources folder");
    return {};
  }
  try {
    auto response = Json::Read<std::optional<CategoryPresetDataResponse>>(*text, JsonMapping::Disk);
    // Both the record and its list are optional, and both must be there before the list is moved
    // out.
    if (response && response->PresetPictures) {
      Log::Debug("Successfully loaded preset picture data from JSON file");
      return std::move(*response->PresetPictures);
    }
    Log::Error("Failed to parse preset picture data from JSON file");
  } catch (const JsonError& error) {
    Log::Error("Error loading preset picture data: {}", error.what());
  }
  return {};
}

}  // namespace

CategoryPictureLocalData::CategoryPictureLocalData() : pictures(LoadPresetData()) {}

CategoryPictureLocalData& CategoryPictureLocalData::Instance() {
  return Global<CategoryPictureLocalData>();
}

bool CategoryPictureLocalData::HasPreSetPic(std::string_view code) const {
  // A linear search for the exact code, case included.
  return std::ranges::find(pictures, code, &CategoryPictureItemData::Code) != pictures.end();
}

}  // namespace tesselko
