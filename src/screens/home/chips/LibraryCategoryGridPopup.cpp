/*
 * Fills a popup with a chip for each category and turns a tap into a switch of the home list.
 * Opening and retrying both lead to ShowView, which takes the cached list or else starts a
 * request. Either list ends in SetData, which makes chips only while there are none, so later
 * openings just move the selection. The selected category comes in with the open data and changes
 * with a tap.
 */
#include "screens/home/chips/LibraryCategoryGridPopup.h"

#include "content/catalogue/CategoryPictureCache.h"
#include "framework/menu/MenuController.h"
#include "screens/home/LibraryPanel.h"
#include "screens/home/chips/CategoryChips.h"

namespace tesselko {

void LibraryCategoryGridPopup::Awake() {
  PopupMenu::Awake();
  listState->onRetry.Connect(*this, &LibraryCategoryGridPopup::ShowView);
}

void LibraryCategoryGridPopup::Open(AnyOpenData openData) {
  // Read before the data is moved on to PopupMenu. Data of another type leaves the last selection
  // in place.
  if (const auto data = openData.As<CategoryGridMenuOverlayOpenData>()) mSelectedCategoryID = data->selectedCategoryID;
  PopupMenu::Open(std::move(openData));
  ShowView();
}

void LibraryCategoryGridPopup::OnClickClose() {
  GetMenuController()->CloseOverlay(this, true);
}

void LibraryCategoryGridPopup::ShowView() {
  if (const auto* cached = CategoryChips::Cached()) SetData(*cached);
  // A cached list gives at least the collections chip, so an empty mItemList here means that no
  // list has been had yet.
  if (mItemList.empty() && !request.IsRunning()) request = StartTask(RequestCategories());
  RefreshItemSelected();
}

Routine LibraryCategoryGridPopup::RequestCategories() {
  listState->Show(ListState::Loading);
  auto list = co_await CategoryChips::Request();
  if (list) {
    SetData(*list);
    // Comes after SetData, since the move uses up the list.
    CategoryPictureCache::Instance().SetCategoryItemListResponse(std::move(list));
  } else if (mItemList.empty()) {
    // The popup may have been opened again during the wait and filled from the cache; a failure
    // then must not cover the chips.
    listState->Show(ListState::Failed);
  }
}

void LibraryCategoryGridPopup::SetData(const CategoryItemListResponse& list) {
  if (!mItemList.empty()) return;
  listState->Show(ListState::Ready);
  for (const HomeCategoryItemViewData& data : CategoryChips::WithCollections(list)) {
    const auto& chip = mItemList.emplace_back(chipTemplate.Instantiate(*itemRoot).Get<HomeCategoryItem>());
    chip->Init(*this, std::bind_front(&LibraryCategoryGridPopup::OnItemClicked, this));
    chip->SetItemData(data);
  }
  RefreshItemSelected();
}

void LibraryCategoryGridPopup::RefreshItemSelected() {
  // Compares category ids, because that is what the open data carries; HomeCategoryItem::Fill
  // compares item ids.
  for (const auto& chip : mItemList) chip->SetItemSelected(chip->GetCategotyID() == mSelectedCategoryID);
}

void LibraryCategoryGridPopup::OnItemClicked(int itemId, int categoryId, const std::string& name) {
  mSelectedCategoryID = categoryId;
  RefreshItemSelected();
  // Without a home panel the tap still closes the popup.
  if (auto* home = LibraryPanel::Find()) home->ShowCategoryByExpendPanel(itemId, categoryId, name);
  GetMenuController()->GoBack(true);
}

}  // namespace tesselko
