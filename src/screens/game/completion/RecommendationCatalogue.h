#pragma once

#include <optional>

#include "Tesselko.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/core/Task.h"
#include "screens/game/completion/Recommendations.h"

// Reads from the web API what the recommendations are chosen from. Nothing is cached, and stopping a task aborts its
// requests.
namespace tesselko::RecommendationCatalogue {

// Every picture of a category. Nothing, with a warning, unless all its pages arrive and agree with each other.
Task<std::optional<PictureItemList>> LoadRecommendationCategory(int categoryId, bool isCollection);

// What to play after `current`, which may be null. The slots are empty when the "New" category cannot be read.
Task<Recommendations::Slots> Recommend(PictureItemPtr current);

}  // namespace tesselko::RecommendationCatalogue
