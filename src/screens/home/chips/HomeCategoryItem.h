#pragma once

#include "Tesselko.h"
#include "content/catalogue/HomeCategoryItemViewData.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/lists/ListItem.h"

namespace tesselko {

// A category's chip, as wide as its name needs. ChipLayout.h builds one.
class HomeCategoryItem : public Component {
public:
  using ClickAction = std::function<void(int itemId, int categoryId, const std::string& name)>;

  // Fills the chip on an item of a recycled view, and initialises it if this is the item's first use.
  static void Fill(ListItem& item, const HomeCategoryItemViewData& itemData, int selectedItemId, const Trackable& owner,
                   ClickAction action);

  // Called once.
  void Init(const Trackable& owner, ClickAction action);
  // For a chip that is only looked at.
  void Init() {}
  void SetItemData(const HomeCategoryItemViewData& itemData);
  void SetItemSelected(bool selected);

  int GetCategotyID() const { return mItemViewData.GetCategotyID(); }
  int GetItemID() const { return mItemViewData.mId; }
  bool IsSelected() const { return mImageSelect->IsActiveSelf(); }

  bool mIsSelectChangeColor = true;
  Handle<Text> mNameText;
  Handle<Node> mImageSelect;

private:
  HomeCategoryItemViewData mItemViewData;
};

}  // namespace tesselko
