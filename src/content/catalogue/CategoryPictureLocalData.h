#pragma once

#include <string_view>
#include <vector>

#include "content/records/PictureRecords.h"

namespace tesselko {

// The pictures that ship with the game. Their files are TextureService::GetTextureByPicId's to load.
class CategoryPictureLocalData {
public:
  // Holds none when the list is missing or damaged, and then every picture is downloaded.
  CategoryPictureLocalData();

  static CategoryPictureLocalData& Instance();

  const std::vector<CategoryPictureItemData>& GetPreset8() const { return pictures; }
  bool HasPreSetPic(std::string_view code) const;

private:
  std::vector<CategoryPictureItemData> pictures;
};

}  // namespace tesselko
