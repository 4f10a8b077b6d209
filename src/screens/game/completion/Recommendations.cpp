/*
 * Works out which categories matter for the current picture, then fills three slots from the lists
 * read for them. SelectSlots sorts the lists by time and lets one Picker make all the choices, so
 * that its growing set of excluded ids keeps the slots distinct. A slot whose own rule finds
 * nothing takes a random eligible picture from New.
 */
#include "screens/game/completion/Recommendations.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>

#include "content/catalogue/CategoryPictureCache.h"
#include "engine/core/DateTime.h"
#include "saves/SaveAppService.h"

namespace tesselko::Recommendations {
namespace {

constexpr int NewCategoryId = CategoryPictureCache::NewCategoryId;
// The third slot looks past this many of the newest pictures, which the home list already offers.
constexpr std::size_t NewestSkipped = 100;

using Pictures = std::span<const PictureItemPtr>;

Pictures::iterator Find(Pictures pictures, const std::string& id) {
  return std::ranges::find_if(pictures, [&](const auto& picture) { return picture && picture->PictureID() == id; });
}

// Newest first, each picture once. One without a readable time counts as the oldest.
PictureItemList SortByOnlineTime(Pictures pictures) {
  // Equal times keep their order.
  std::multimap<std::optional<DateTime>, PictureItemPtr, std::greater<>> dated;
  for (const PictureItemPtr& picture : pictures) {
    if (!picture || picture->PictureID().empty()) continue;
    const auto& record = picture->mSCategoryPicItemData;
    // An empty optional compares below any time, so the descending order puts it last.
    dated.emplace(record ? DateTime::Parse(record->OnlineTime) : std::nullopt, picture);
  }

  PictureItemList sorted;
  std::set<std::string> seen;
  for (const auto& [time, picture] : dated) {
    // Times run downwards, so of several entries for one picture the newest stays.
    if (seen.insert(picture->PictureID()).second) sorted.push_back(picture);
  }
  return sorted;
}

// Knows which pictures may still be recommended.
class Picker {
public:
  // The empty id is excluded too, which drops pictures without an id even when there is no current
  // one.
  Picker(const std::string& currentId, Random& random) : excludedIds{currentId, ""}, random(random) {
    for (const PlayedPuzzleData& played : SaveAppService::GetPlayedGameDataList()) excludedIds.insert(played.PuzzleId);
  }

  // Keeps the order of its input, which TakeFirst relies on.
  PictureItemList Eligible(Pictures pictures) const {
    PictureItemList eligible;
    std::ranges::copy_if(pictures, std::back_inserter(eligible), [this](const PictureItemPtr& picture) {
      return picture && !excludedIds.contains(picture->PictureID()) && !picture->PictureURL().empty() &&
             (!picture->IsCollection || SaveAppService::IsUnlockCollection(picture->CategoryID()));
    });
    return eligible;
  }

  PictureItemPtr TakeFirst(Pictures pictures) {
    const PictureItemList eligible = Eligible(pictures);
    return eligible.empty() ? nullptr : Take(eligible.front());
  }

  PictureItemPtr TakeRandom(Pictures pictures) {
    const PictureItemList eligible = Eligible(pictures);
    return eligible.empty() ? nullptr : Take(eligible[random.Range(0, static_cast<int>(eligible.size()))]);
  }

private:
  // Excludes the pick at once, so that no later slot can take it again.
  PictureItemPtr Take(const PictureItemPtr& picture) {
    excludedIds.insert(picture->PictureID());
    return picture;
  }

  std::set<std::string> excludedIds;
  Random& random;
};

}  // namespace

std::set<int> GetRecommendationCategoryIds(const BasePictureItemViewData* current, const PictureItemList& newPictures) {
  if (!current || current->CategoryID() <= 0) return {};
  if (current->CategoryID() != NewCategoryId) return {current->CategoryID()};

  const auto listsCategories = [](const BasePictureItemViewData& picture) {
    return picture.mSCategoryPicItemData && picture.mSCategoryPicItemData->CategoryList;
  };
  const Pictures fresh{newPictures};
  const auto entry = Find(fresh, current->PictureID());
  // The entry just read takes precedence. `current` serves when New no longer lists it or the
  // entry names no categories.
  const BasePictureItemViewData& source = entry != fresh.end() && listsCategories(**entry) ? **entry : *current;
  if (!listsCategories(source)) return {};

  std::set<int> ids;
  for (const CategoryData& category : *source.mSCategoryPicItemData->CategoryList) {
    // Checked before the cast to int: an id of 3000000000 exceeds the limit of 2147483647 and is
    // skipped.
    const bool isValid = category.id >= 1 && category.id <= std::numeric_limits<int>::max();
    if (isValid && category.id != NewCategoryId) ids.insert(static_cast<int>(category.id));
  }
  return ids;
}

Slots SelectSlots(const BasePictureItemViewData* current, const PictureItemList& newPictures,
                  const PictureItemList& categoryPictures, Random& random) {
  const std::string currentId = current ? current->PictureID() : "";
  const PictureItemList newest = SortByOnlineTime(newPictures);
  const PictureItemList ownList =
      current && current->CategoryID() == NewCategoryId ? newest : SortByOnlineTime(categoryPictures);

  Picker picker{currentId, random};
  const auto orRandom = [&](const PictureItemPtr& picture) { return picture ? picture : picker.TakeRandom(newest); };
  const Pictures own{ownList};
  // A braced list is evaluated from left to right, so each slot sees the picks before it, random
  // ones included. With A, B, C, D and B current, a played C makes the first slot D. The second
  // filters before it sorts, because sorting keeps one copy per picture and could keep a locked
  // collection's copy over an open one. With 250 new pictures the third draws on the last 150;
  // with 60 its range is empty and the fallback draws on all of New.
  return {
      orRandom(picker.TakeFirst({Find(own, currentId), own.end()})),
      orRandom(picker.TakeFirst(SortByOnlineTime(picker.Eligible(categoryPictures)))),
      orRandom(picker.TakeRandom(Pictures{newest}.subspan(std::min(NewestSkipped, newest.size())))),
  };
}

}  // namespace tesselko::Recommendations
