#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "atlas_builder/Drawing.h"
#include "engine/gfx/AtlasIndex.h"
#include "engine/gfx/Bitmap.h"

namespace tesselko::art {

// Writes the pages and the index of one atlas. Every operation throws when it fails.
class AtlasBuilder {
public:
  explicit AtlasBuilder(std::filesystem::path outputFolder);

  void Add(const std::string& name, const Drawing& drawing, const std::string& png);
  void Finish();

private:
  struct SmallArt {
    std::string name;
    engine::Bitmap bitmap;
  };

  // Returns the art that found no room on it.
  std::vector<SmallArt> WriteSharedPage(std::vector<SmallArt> candidates);
  // Returns the page's number.
  int WritePage(const std::string& png, engine::AtlasIndex::Page page);
  void Write(const std::string& fileName, const std::string& content) const;

  std::filesystem::path outputFolder;
  engine::AtlasIndex index;
  std::vector<SmallArt> smallArt;
};

}  // namespace tesselko::art
