#pragma once

#include "engine/ui/lists/RecycledGrid.h"
#include "screens/home/chips/CategoryChips.h"

namespace tesselko {

// The free categories in a recycled grid, for a popup with more of them than LibraryCategoryGridPopup should make
// chips for. A tap switches the home list and closes the top popup.
class LibraryCategoryGridView : public Component {
public:
  // Has a template "ItemPrefab" with a HomeCategoryItem.
  Handle<RecycledGrid> mLoopGridView;

protected:
  void Start() override { StartTask(Load()); }

private:
  Routine Load();
  ListItem* OnGetItemByIndex(int index);
  void OnItemClicked(int itemId, int categoryId, const std::string& name);

  CategoryChips::Chips chips;
  int mCurrentSelectItemId = -1;
};

}  // namespace tesselko
