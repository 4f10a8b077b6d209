#pragma once

#include "engine/scene/NodeTemplate.h"
#include "framework/kit/ListStateView.h"
#include "framework/popups/PopupMenu.h"
#include "screens/home/chips/HomeCategoryItem.h"

namespace tesselko {

struct CategoryGridMenuOverlayOpenData : MenuOverlayOpenData {
  int selectedCategoryID = 0;
};

// Every category's chip at once. A tap switches the home list and closes the popup.
class LibraryCategoryGridPopup : public PopupMenu {
public:
  void Open(AnyOpenData openData) override;
  void OnClickClose();

  NodeTemplate chipTemplate;
  Handle<Node> itemRoot;
  Handle<ListStateView> listState;

protected:
  void Awake() override;

private:
  void ShowView();
  Routine RequestCategories();
  void SetData(const CategoryItemListResponse& list);
  void RefreshItemSelected();
  void OnItemClicked(int itemId, int categoryId, const std::string& name);

  int mSelectedCategoryID = 0;
  // Made once.
  std::vector<Handle<HomeCategoryItem>> mItemList;
  TaskHandle request;
};

void BuildCategoryGridPopup(Node& node);

}  // namespace tesselko
