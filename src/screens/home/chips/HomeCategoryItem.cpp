/*
 * Shows one category as a chip and passes a tap on with the ids and name of the category shown at
 * that moment. Fill serves recycled items: it connects the click on an item's first use and sets
 * data and selection on each use. One connection is enough because the handler reads mItemViewData
 * when the tap comes.
 */
#include "screens/home/chips/HomeCategoryItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/kit/Theme.h"

namespace tesselko {
namespace {

constexpr float NamePaddingUnits = 70;

}  // namespace

void HomeCategoryItem::Fill(ListItem& item, const HomeCategoryItemViewData& itemData, int selectedItemId,
                            const Trackable& owner, ClickAction action) {
  auto& chip = *item.GetNode().Get<HomeCategoryItem>();
  // Connecting again on reuse would run the action several times for one tap. The action from the
  // first fill stays in use, and later ones are dropped.
  if (!std::exchange(item.isInitialized, true)) chip.Init(owner, std::move(action));
  item.itemId = itemData.mId;
  chip.SetItemData(itemData);
  chip.SetItemSelected(itemData.mId == selectedItemId);
}

void HomeCategoryItem::Init(const Trackable& owner, ClickAction action) {
  GetNode().GetOrAdd<Button>().onClick.Connect(owner, [this, action = std::move(action)] {
    // A copy, since the action may well fill this chip anew.
    const HomeCategoryItemViewData clicked = mItemViewData;
    action(clicked.mId, clicked.GetCategotyID(), clicked.GetName());
  });
}

void HomeCategoryItem::SetItemData(const HomeCategoryItemViewData& itemData) {
  mItemViewData = itemData;
  mNameText->SetText(itemData.GetName());
  // The text has to be set first, as the width follows from it: a name 130 wide makes a chip 200
  // wide.
  GetNode().SetWidth(mNameText->PreferredWidth() + NamePaddingUnits);
}

void HomeCategoryItem::SetItemSelected(bool selected) {
  mImageSelect->SetActive(selected);
  if (mIsSelectChangeColor) mNameText->SetColor(selected ? Color::White() : Theme::QuietInk);
}

}  // namespace tesselko
