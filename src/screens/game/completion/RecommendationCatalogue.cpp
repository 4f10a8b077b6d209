/*
 * Reads the New category page by page, finds the categories the current picture belongs to, reads
 * those in parallel and hands both lists to SelectSlots. New has to come first, because the
 * category ids may be looked up in it. A category is read whole or not at all. If New fails the
 * slots stay empty, while a failure among the others only empties their list, and the slots then
 * draw on New alone.
 */
#include "screens/game/completion/RecommendationCatalogue.h"

#include <map>
#include <set>

#include "content/catalogue/CategoryPictureCache.h"
#include "content/net/NetDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/TaskScope.h"
#include "saves/SaveAppService.h"

namespace tesselko::RecommendationCatalogue {
namespace {

constexpr int PageSize = 1000;
constexpr int TimeoutSeconds = 10;
constexpr int SuccessCode = 200;
constexpr int ThemeMainType = 3;

std::optional<std::string> CategoryName(int categoryId) {
  const auto& list = CategoryPictureCache::Instance().GetCategoryItemListResponse();
  if (!list || !list->Data) return std::nullopt;
  const auto found = std::ranges::find(*list->Data, categoryId, &CategoryItemData::CategoryId);
  return found == list->Data->end() ? std::nullopt : std::optional{found->Name};
}

PictureItemPtr Describe(CategoryPictureItemData row, int categoryId, bool isCollection) {
  row.CategoryId = categoryId;
  // The row keeps its own name while the category list is not loaded or lacks this id.
  row.Name = CategoryName(categoryId).value_or(row.Name);
  // Worked out before `row` is moved from.
  const bool inCollection = isCollection || row.MainType == ThemeMainType;

  PictureItemPtr picture = BasePictureItemViewData::From(std::move(row));
  picture->IsCollection = inCollection;
  picture->IsCollectionUnlock = inCollection && SaveAppService::IsUnlockCollection(categoryId);
  return picture;
}

// All categories at once, joined in the order of their ids. One that fails leaves the whole result empty.
Task<PictureItemList> LoadCategories(std::set<int> categoryIds, PictureItemPtr current) {
  std::map<int, std::optional<PictureItemList>> lists;
  std::vector<TaskHandle> reads;
  // Declared after `lists`, so it is destroyed first, while the entries its routines write to
  // still exist.
  TaskScope scope;
  for (const int id : categoryIds) {
    // A null `current` yields no category ids, so the loop body never runs with one.
    const bool isCollection = current->IsCollection && id == current->CategoryID();
    // References into a std::map stay valid while later ids are added.
    reads.push_back(scope.Start([&list = lists[id], id, isCollection]() -> Routine {
      list = co_await LoadRecommendationCategory(id, isCollection);
    }));
  }
  for (const TaskHandle& read : reads) co_await read;

  PictureItemList joined;
  for (const auto& [id, list] : lists) {
    if (!list) co_return PictureItemList{};
    joined.insert(joined.end(), list->begin(), list->end());
  }
  co_return joined;
}

}  // namespace

Task<std::optional<PictureItemList>> LoadRecommendationCategory(int categoryId, bool isCollection) {
  PictureItemList pictures;
  std::set<std::string> codes;
  std::optional<std::int64_t> total;

  for (int page = 1;; ++page) {
    auto [success, message, answer] =
        co_await NetDataManager::Instance().GetCategoryPictureList(categoryId, page, PageSize, TimeoutSeconds);
    if (!success || !answer || answer->Code != SuccessCode || !answer->Rows || answer->Total < 0) {
      Log::Warning("[Recommendations] 分类 {} 第 {} 页加载失败，未使用不完整目录。", categoryId, page);
      co_return std::nullopt;
    }
    if (total && answer->Total != *total) {
      Log::Warning("[Recommendations] 分类 {} 分页期间总数变化，下局重新获取。", categoryId);
      co_return std::nullopt;
    }
    total = answer->Total;

    for (CategoryPictureItemData& row : *answer->Rows) {
      // The set spans all pages, because rows that shift between two requests can turn up again on
      // the next page.
      if (row.Code.empty() || !codes.insert(row.Code).second) {
        Log::Warning("[Recommendations] 分类 {} 存在无效或重复图片，未使用不完整目录。", categoryId);
        co_return std::nullopt;
      }
      pictures.push_back(Describe(std::move(row), categoryId, isCollection));
    }

    // A total of 2300 ends on page 3 after 1000, 1000 and 300 rows, and 2000 ends on page 2
    // without asking for an empty third. A total of 0 with no rows gives an empty list, which is
    // not a failure.
    if (std::ssize(pictures) == *total) co_return pictures;
    // Only a full page that still falls short of the total leads to another request.
    if (std::ssize(pictures) > *total || answer->Rows->size() != PageSize) {
      Log::Warning("[Recommendations] 分类 {} 分页数量不完整，下局重新获取。", categoryId);
      co_return std::nullopt;
    }
  }
}

Task<Recommendations::Slots> Recommend(PictureItemPtr current) {
  const auto newPictures = co_await LoadRecommendationCategory(CategoryPictureCache::NewCategoryId, false);
  if (!newPictures) co_return {};

  const PictureItemList categoryPictures =
      co_await LoadCategories(Recommendations::GetRecommendationCategoryIds(current.get(), *newPictures), current);
  co_return Recommendations::SelectSlots(current.get(), *newPictures, categoryPictures, Random::Shared());
}

}  // namespace tesselko::RecommendationCatalogue
