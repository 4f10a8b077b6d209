#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

// Base of the layout components: it has the node arranged again whenever something that layout reads has changed.
class LayoutController : public Component {
public:
  // For Layout: runs before the node's children are arranged on the same axis.
  virtual void SizeSelf(Axis /*axis*/) {}

protected:
  void SetDirty() { Layout::MarkDirty(GetNode()); }

  void OnEnable() override { SetDirty(); }
  void OnRectChanged() override { SetDirty(); }
  void OnChildrenChanged() override { SetDirty(); }
  void OnParentChanged() override { SetDirty(); }
  void OnContentChanged() override { SetDirty(); }
};

}  // namespace engine
