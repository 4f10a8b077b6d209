/*
 * Runs the home list's strip of category chips, whose content can leave its row for a sticky host.
 * Init has to come first: it ties the strip to the home list, shows the cached categories and asks
 * for new ones. Both lists go through SetData, which takes the selection from the home list. A tap
 * marks its chip and then goes out through mOnClickItemCallBack. The sticky part works apart from
 * the data and only changes the content node's parent and position.
 */
#include "screens/home/chips/MainStickyHeadCategoryList.h"

#include "content/catalogue/CategoryPictureCache.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "framework/controls/NestedScrollRect.h"
#include "framework/kit/Theme.h"
#include "screens/home/list/HomeTreeScrollView.h"

namespace tesselko {
namespace {

constexpr float StickyPositionEpsilon = 0.01f;

// The list itself is the page cache's to keep.
struct CategoryListState {
  // Set once the server's list has come in this run; a strip built later then shows the cached
  // list without asking again.
  bool hasArrived = false;
};

}  // namespace

void MainStickyHeadCategoryList::Init(HomeTreeScrollView& homeList) {
  // Set first, because SetData reads the selection from it and RefreshDataIfNeeded does nothing
  // without it.
  homeTreeScrollView = homeList;
  mLoopListView->GetNode().Get<NestedScrollRect>()->SetParentScrollRect(homeList.mLoopListView->Scroll());
  mLoopListView->Init(0, *this, [this](int index) { return OnGetItemByIndex(index); });
  if (const auto* cached = CategoryChips::Cached()) SetData(*cached);
  RefreshDataIfNeeded();
}

void MainStickyHeadCategoryList::SetClickItemCallback(const Trackable& owner, HomeCategoryItem::ClickAction action) {
  // Dropping the former listeners makes a second call replace the action, so one tap doesn't run
  // both.
  mOnClickItemCallBack.DisconnectAll();
  mOnClickItemCallBack.Connect(owner, std::move(action));
}

void MainStickyHeadCategoryList::SetExpendButtonCallBack(const Trackable& owner, std::function<void()> action) {
  expendButton->onClick.DisconnectAll();
  expendButton->onClick.Connect(owner, std::move(action));
}

void MainStickyHeadCategoryList::RefreshDataIfNeeded() {
  if (!homeTreeScrollView || request.IsRunning() || Global<CategoryListState>().hasArrived) return;
  request = StartTask(RequestCategoryListData());
}

Routine MainStickyHeadCategoryList::RequestCategoryListData() {
  auto list = co_await CategoryChips::Request();
  // hasArrived stays false after a failure, so the next RefreshDataIfNeeded asks again.
  if (!list) co_return;
  Global<CategoryListState>().hasArrived = true;
  SetData(*list);
  CategoryPictureCache::Instance().SetCategoryItemListResponse(std::move(list));
}

void MainStickyHeadCategoryList::SetData(const CategoryItemListResponse& list) {
  chips = CategoryChips::WithCollections(list);
  const int selected = homeTreeScrollView->CurrentSelectCategoryID();
  // 0 from the home list counts as no choice yet, and the strip then selects NewCategoryId.
  mCurrentSelectItemId = selected != 0 ? selected : CategoryPictureCache::NewCategoryId;
  placeholder->SetActive(false);
  // The chips and the selection are in place by now, as OnGetItemByIndex reads both to fill a row.
  mLoopListView->SetRowCount(static_cast<int>(chips.size()));
}

ListItem* MainStickyHeadCategoryList::OnGetItemByIndex(int index) {
  ListItem& item = mLoopListView->NewItem("ItemPrefab");
  HomeCategoryItem::Fill(item, chips[index], mCurrentSelectItemId, *this,
                         [this](int itemId, int categoryId, const std::string& name) {
                           // Marked before the callback runs, so its listeners find the strip with
                           // the new selection.
                           SetSelectItem(itemId);
                           mOnClickItemCallBack.Emit(itemId, categoryId, name);
                         });
  return &item;
}

const HomeCategoryItemViewData* MainStickyHeadCategoryList::FindChip(int itemId) const {
  const auto found = std::ranges::find(chips, itemId, &HomeCategoryItemViewData::mId);
  return found != chips.end() ? &*found : nullptr;
}

void MainStickyHeadCategoryList::SetSelectItem(int itemId) {
  // The grid can have had the list that this strip was refused.
  if (const auto* cached = CategoryChips::Cached(); cached && chips.empty()) SetData(*cached);
  // Without chips there is nothing to mark. When a list does arrive, SetData takes the selection
  // from the home list.
  if (chips.empty()) return;
  mCurrentSelectItemId = itemId;
  mLoopListView->Refresh();
  // An id without a chip is kept all the same, and no chip is then marked.
  if (!FindChip(itemId)) Log::Warning("itemData is null for itemId: {}", itemId);
}

void MainStickyHeadCategoryList::MoveToSelectItemPos(int itemId) {
  // A chip's index is its place in `chips` and so its row in the list. An id without a chip leaves
  // the strip where it is.
  if (const auto* chip = FindChip(itemId)) mLoopListView->MoveTo(chip->mIndex, Theme::Margin);
}

void MainStickyHeadCategoryList::AttachToStickyHost(Node& target) {
  // A repeated call with the same host leaves the content as it lies.
  if (content->Parent() == &target) return;
  content->SetParent(target, KeepPose::Local);
  content->Stretch();
}

void MainStickyHeadCategoryList::SetHeaderTopPosition(float y) {
  // The small tolerance lets a y just short of 0 count as stuck: -0.005 is snapped to 0, while -30
  // is used as it is and leaves the strip unstuck.
  isSticky = y >= -StickyPositionEpsilon;
  content->SetAnchoredPosition({content->AnchoredPosition().x, isSticky ? 0 : y});
}

}  // namespace tesselko
