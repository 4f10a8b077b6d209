#pragma once

#include "framework/menu/MenuOverlay.h"

namespace tesselko {

class PopupMenuController;

// Base of the overlays on the popup canvas. Each that opens comes to the front and takes over the close button that
// they all share.
class PopupMenu : public MenuOverlay {
public:
  void Open(AnyOpenData openData) override;
  void Close(bool animate) override;
  virtual void OnClickCloseButton();

  // Whether it shows the shared button, or hides it.
  bool mEnableCloseButton = false;
  // The button sits on this node's pivot; with none, where the canvas put it.
  Handle<Node> closeButtonAnchor;

protected:
  void PreRender() override;
  virtual void TakeCloseButton();

private:
  // Null unless the shared button is this popup's.
  Node* OwnCloseButton() const;
};

}  // namespace tesselko
