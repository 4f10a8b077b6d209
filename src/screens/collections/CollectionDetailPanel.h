#pragma once

#include "engine/ui/Button.h"
#include "framework/kit/PictureFrame.h"
#include "framework/menu/MenuOverlay.h"
#include "screens/collections/CollectionDetailOpenData.h"

namespace tesselko {

class CollectionDetailGridView;
class GemGroupItem;

// A page of the sub-view canvas with one collection: its cover, its pictures and, while it is locked, the button
// that buys it. Opened with a CollectionDetailOpenData; opened without, it stays as it is.
class CollectionDetailPanel : public MenuOverlay {
public:
  void Open(AnyOpenData openData) override;

  void OnBuyCollectionClicked();
  void OnClickBack();

  Handle<CollectionDetailGridView> mGridView;
  Handle<GemGroupItem> gemGroupItem;
  Handle<Button> btnBuy;
  // The cover.
  Handle<PictureFrame> mListBG;

protected:
  void OnEnable() override { UpdateView(); }

private:
  void UpdateView();
  void ShowCover(TexturePtr texture, bool fadeIn);

  std::shared_ptr<const CollectionDetailOpenData> mOpenData;
};

void BuildCollectionDetailPanel(Node& node);

}  // namespace tesselko
