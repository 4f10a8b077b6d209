#pragma once

#include <vector>

#include "Tesselko.h"
#include "content/catalogue/HomeCategoryItemViewData.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/lists/RecycledList.h"

namespace tesselko {

// The player's history, newest first: puzzles in progress, finished ones or unlocked collections, whichever toggle is
// on. It reads the save anew whenever it is shown or another toggle is chosen.
class MyPuzzlesScrollView : public Component {
public:
  // For the tab, each time it opens.
  void InitView();

  Handle<RecycledList> mLoopListView;
  // One of a group.
  Handle<Toggle> progressImageToggle;
  Handle<Toggle> finishImageToggle;
  Handle<Toggle> collectionToggle;
  // What each list says while it is empty.
  Handle<Node> objPuzzleEmptyTip;
  Handle<Node> objFinishEmptyTip;
  Handle<Node> objCollectionEmptyTip;

protected:
  void Awake() override;
  void OnEnable() override;

private:
  void OnToggled(bool isOn);
  void RefreshListView();
  void ReadChosenList();
  ListItem* OnGetItemByIndex(int index);

  // At most one of the two holds anything.
  PictureItemList mDataSourceMgr;
  std::vector<HomeCategoryItemViewData> mCollectionsDataSourceMgr;
};

}  // namespace tesselko
