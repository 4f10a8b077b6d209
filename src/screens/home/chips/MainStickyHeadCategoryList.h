#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/lists/RecycledList.h"
#include "screens/home/chips/CategoryChips.h"
#include "screens/home/chips/HomeCategoryItem.h"

namespace tesselko {

class HomeTreeScrollView;

// The strip of category chips. It sits on a row of the home list, but its content is moved to a host above that list,
// where it follows the row up to the top edge and stays there.
class MainStickyHeadCategoryList : public Component {
public:
  void Init(HomeTreeScrollView& homeList);
  void SetClickItemCallback(const Trackable& owner, HomeCategoryItem::ClickAction action);
  void SetExpendButtonCallBack(const Trackable& owner, std::function<void()> action);
  // The strip awaits its own request, and needs no telling.
  void OnResponseCallBack() {}
  // Asks for the category list until it has arrived once in this run.
  void RefreshDataIfNeeded();

  // A chip's item id is its category id.
  void SetSelectItem(int itemId);
  void MoveToSelectItemPos(int itemId);

  void AttachToStickyHost(Node& target);
  // `y` is how far the row's top lies above the list's top edge.
  void SetHeaderTopPosition(float y);
  void SetHeaderVisible(bool visible) { content->SetActive(visible); }
  bool IsSticky() const { return isSticky; }

  // Has a template "ItemPrefab" with a HomeCategoryItem.
  Handle<RecycledList> mLoopListView;
  Handle<Node> content;
  Handle<Button> expendButton;
  // Stands in for the chips until there are any.
  Handle<Node> placeholder;

protected:
  void OnEnable() override { RefreshDataIfNeeded(); }

private:
  Routine RequestCategoryListData();
  void SetData(const CategoryItemListResponse& list);
  ListItem* OnGetItemByIndex(int index);
  const HomeCategoryItemViewData* FindChip(int itemId) const;

  Signal<int, int, const std::string&> mOnClickItemCallBack;
  CategoryChips::Chips chips;
  int mCurrentSelectItemId = 0;
  Handle<HomeTreeScrollView> homeTreeScrollView;
  bool isSticky = false;
  TaskHandle request;
};

}  // namespace tesselko
