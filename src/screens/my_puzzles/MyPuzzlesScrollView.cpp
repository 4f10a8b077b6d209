/*
 * Turns the saved lists into rows of a recycled list. A refresh refills the data sources from the
 * save according to the toggle that is on, works out the row count, updates the empty tips and
 * hands the count to the list. The list then asks for rows by index, and the callback tells the
 * kind of row by which source holds data.
 */
#include "screens/my_puzzles/MyPuzzlesScrollView.h"

#include <ranges>

#include "saves/SaveAppService.h"
#include "screens/home/tiles/TileRows.h"
#include "screens/my_puzzles/MyPuzzleHistoryItemData.h"

namespace tesselko {

void MyPuzzlesScrollView::Awake() {
  for (Toggle* toggle : {progressImageToggle, finishImageToggle, collectionToggle})
    toggle->onValueChanged.Connect(*this, &MyPuzzlesScrollView::OnToggled);
}

void MyPuzzlesScrollView::OnEnable() {
  // Before InitView has run the list has no row callback yet, so nothing is refreshed here;
  // InitView does it then.
  if (mLoopListView->IsInitialized()) RefreshListView();
}

void MyPuzzlesScrollView::InitView() {
  if (!mLoopListView->IsInitialized())
    mLoopListView->Init(0, *this, [this](int index) { return OnGetItemByIndex(index); });
  RefreshListView();
}

void MyPuzzlesScrollView::OnToggled(bool isOn) {
  if (isOn) RefreshListView();
}

void MyPuzzlesScrollView::RefreshListView() {
  ReadChosenList();
  const int rowCount = static_cast<int>(mCollectionsDataSourceMgr.size()) + TileRows::RowsFor(mDataSourceMgr);
  objPuzzleEmptyTip->SetActive(rowCount == 0 && progressImageToggle->IsOn());
  objFinishEmptyTip->SetActive(rowCount == 0 && finishImageToggle->IsOn());
  objCollectionEmptyTip->SetActive(rowCount == 0 && collectionToggle->IsOn());
  mLoopListView->SetRowCount(rowCount);
}

// The save keeps all three lists oldest first.
void MyPuzzlesScrollView::ReadChosenList() {
  mDataSourceMgr.clear();
  mCollectionsDataSourceMgr.clear();
  if (collectionToggle->IsOn()) {
    const auto unlocked = SaveAppService::GetUnlockCollectionsDataList();
    // Walks backwards but keeps the saved position: three collections are stored as 2, 1, 0. The
    // signed index lets the loop end at -1, and an empty list never enters it.
    for (int index = static_cast<int>(unlocked.size()) - 1; index >= 0; --index)
      mCollectionsDataSourceMgr.emplace_back(index, GetCategoryItem(unlocked[index]));
    return;
  }
  const auto played =
      finishImageToggle->IsOn() ? SaveAppService::GetFinishedGameDataList() : SaveAppService::GetProgressGameDataList();
  for (const PlayedPuzzleData& game : std::views::reverse(played))
    mDataSourceMgr.push_back(std::make_shared<MyPuzzleHistoryItemData>(game));
}

ListItem* MyPuzzlesScrollView::OnGetItemByIndex(int index) {
  if (mCollectionsDataSourceMgr.empty()) return TileRows::NewPictureRow(*mLoopListView, mDataSourceMgr, index);
  return TileRows::NewCollectionRow(*mLoopListView, mCollectionsDataSourceMgr.at(index));
}

}  // namespace tesselko
