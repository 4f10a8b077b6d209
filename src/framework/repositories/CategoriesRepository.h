#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "framework/repositories/PuzzleInfoObject.h"

namespace tesselko {

// The built-in categories. Both lookups give null when they find nothing.
struct CategoriesRepository {
  std::vector<CategoryObject> categories;

  PuzzleInfoPtr FindPuzzleInfoById(std::string_view id) const {
    for (const CategoryObject& category : categories) {
      for (const PuzzleInfoPtr& puzzle : category.categoryObject) {
        if (puzzle->id == id) return puzzle;
      }
    }
    return nullptr;
  }

  // Every category is as likely, whatever its size.
  PuzzleInfoPtr GetRandomPuzzleInfoObject() const {
    const auto anyIndex = [](const auto& list) { return Random::Shared().Range(0, static_cast<int>(list.size())); };
    if (categories.empty()) return nullptr;
    const Category& puzzles = categories[anyIndex(categories)].categoryObject;
    return puzzles.empty() ? nullptr : puzzles[anyIndex(puzzles)];
  }
};

}  // namespace tesselko
