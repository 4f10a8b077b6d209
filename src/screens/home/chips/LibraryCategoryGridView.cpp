/*
 * Requests the categories when it starts and shows the free ones in a recycled grid, with the
 * first one selected. It neither reads nor fills the shared page cache. The grid looks its cells
 * up in `chips` by index, so that vector is filled before the grid is initialised.
 */
#include "screens/home/chips/LibraryCategoryGridView.h"

#include "framework/menu/MenuController.h"
#include "screens/home/LibraryPanel.h"
#include "screens/home/chips/HomeCategoryItem.h"

namespace tesselko {

Routine LibraryCategoryGridView::Load() {
  const auto list = co_await CategoryChips::Request();
  // Without a list the grid is never initialised and stays empty.
  if (!list) co_return;
  chips = CategoryChips::Free(*list);
  if (!chips.empty()) mCurrentSelectItemId = chips.front().mId;
  mLoopGridView->Init(static_cast<int>(chips.size()), *this,
                      [this](int index, int /*row*/, int /*column*/) { return OnGetItemByIndex(index); });
}

ListItem* LibraryCategoryGridView::OnGetItemByIndex(int index) {
  ListItem& cell = mLoopGridView->NewItem("ItemPrefab");
  HomeCategoryItem::Fill(cell, chips[index], mCurrentSelectItemId, *this,
                         std::bind_front(&LibraryCategoryGridView::OnItemClicked, this));
  return &cell;
}

void LibraryCategoryGridView::OnItemClicked(int itemId, int categoryId, const std::string& name) {
  mCurrentSelectItemId = itemId;
  // Fills the cells anew, which moves the selection to the id set above. `name` outlives this
  // because HomeCategoryItem passes on a copy.
  mLoopGridView->Refresh();
  if (auto* home = LibraryPanel::Find()) home->ShowCategory(itemId, categoryId, name);
  if (auto* popups = MenuController::GetMenuController(Settings::InternalAppSettings::PopupMenuControllerName())) {
    popups->GoBack(true);
  }
}

}  // namespace tesselko
