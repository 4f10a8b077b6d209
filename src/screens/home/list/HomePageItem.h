/*
 * A row for a list of categories: Init wires the tap, SetItemData fills the row in, and
 * SetItemSelected switches its mark.
 */
#pragma once

#include "Tesselko.h"
#include "content/catalogue/HomeCategoryItemViewData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tesselko {

using HomePageItemViewData = HomeCategoryItemViewData;

// A plain row that names a category and reports its id when tapped.
class HomePageItem : public Component {
public:
  void Init(const Trackable& owner, std::function<void(int)> action) {
    // The id is read at the tap, not when connecting, so a row given new data reports the category
    // it shows now.
    GetNode().GetOrAdd<Button>().onClick.Connect(owner, [this, action = std::move(action)] { action(mItemData.mId); });
  }
  void SetItemData(const HomePageItemViewData& itemData) {
    mItemData = itemData;
    mNameText->SetText(itemData.GetName());
  }
  void SetItemSelected(bool selected) { mImageSelect->SetActive(selected); }

  Handle<Text> mNameText;
  Handle<Node> mImageSelect;

private:
  HomePageItemViewData mItemData;
};

}  // namespace tesselko
