#pragma once

#include <vector>

#include "content/catalogue/HomeCategoryItemViewData.h"
#include "engine/ui/lists/RecycledList.h"
#include "framework/kit/ListStateView.h"

namespace tesselko {

// The list of the collections tab. It fetches them when it is first shown; later showings only refresh their locks.
class CollectionsScrollListView : public Component {
public:
  Handle<RecycledList> mLoopListView;
  Handle<ListStateView> states;

protected:
  void Start() override;
  void OnEnable() override;

private:
  Routine Fetch();
  ListItem* OnGetItemByIndex(int index);

  std::vector<HomeCategoryItemViewData> mDataSourceMgr;
};

}  // namespace tesselko
