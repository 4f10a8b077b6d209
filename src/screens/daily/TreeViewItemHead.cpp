/*
 * Fills a month header and passes a tap on as onClick, with the index of the latest fill, read
 * when the tap comes.
 */
#include "screens/daily/TreeViewItemHead.h"

#include "screens/daily/DailyCalendar.h"

namespace tesselko {

void TreeViewItemHead::Init() {
  mButton->onClick.Connect(*this, [this] { onClick.Emit(mTreeItemIndex); });
}

void TreeViewItemHead::SetItemData(const DailyMonth& month, int treeItemIndex, bool expand) {
  mTreeItemIndex = treeItemIndex;
  mText->SetText(month.mName);
  mTextDesc->SetText(month.CountText());
  mArrow->SetLocalRotation(expand ? 180 : 0);
}

}  // namespace tesselko
