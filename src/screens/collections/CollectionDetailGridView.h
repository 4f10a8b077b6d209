#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/lists/RecycledList.h"
#include "framework/kit/ListStateView.h"
#include "screens/collections/CollectionDetailOpenData.h"

namespace tesselko {

// The name, price and pictures of one collection. Its page is fetched once and then comes from CategoryPictureCache.
class CollectionDetailGridView : public Component {
public:
  // Starts over at the top. A page still on its way for the collection shown before is dropped.
  void ShowView(bool isUnlock, int categoryId, int pageNo, int pageSize,
                const CollectionDetailOpenData& categoryItemData);
  // Brings the tiles' badges up to date.
  void RefreshViewItems();

  Handle<Text> mTxtTitle;
  // Shows the price.
  Handle<Text> mTxtCount;
  Handle<RecycledList> mLoopListView;
  Handle<ListStateView> states;

protected:
  void Awake() override;
  void OnEnable() override { RefreshViewItems(); }

private:
  struct PageRequest {
    bool isUnlock = false;
    int categoryId = 0;
    int pageNo = 0;
    int pageSize = 0;
    std::string name;
  };

  void Load();
  Routine Fetch(PageRequest request);
  void ApplyCategoryPictureList(PictureItemList pictures);

  PageRequest wanted;
  TaskHandle fetching;
  PictureItemList mDataSourceMgr;
};

}  // namespace tesselko
