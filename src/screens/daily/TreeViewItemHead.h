#pragma once

#include "Tesselko.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tesselko {

struct DailyMonth;

// A month's header in the daily list, or the copy of one that is pinned to the list's top.
class TreeViewItemHead : public Component {
public:
  // Has a tap raise onClick. Called once.
  void Init();
  void SetItemData(const DailyMonth& month, int treeItemIndex, bool expand);
  // -1 before the first fill.
  int TreeItemIndex() const { return mTreeItemIndex; }

  // Carries TreeItemIndex().
  Signal<int> onClick;

  Handle<Text> mText;
  // Shows the count.
  Handle<Text> mTextDesc;
  Handle<Node> mArrow;
  Handle<Button> mButton;

private:
  int mTreeItemIndex = -1;
};

}  // namespace tesselko
