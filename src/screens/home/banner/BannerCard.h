#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"
#include "screens/home/banner/HomeBannerCategoryItemViewData.h"

namespace tesselko {

// What the two kinds of banner page share.
class BannerCard : public Component {
public:
  // Makes a tap on its first child open what it shows. Called once.
  void Init();
  // In place of that, tells `action` the page's id.
  void Init(const Trackable& owner, std::function<void(int)> action);

  void SetItemSelected(bool selected) { mImageSelect->GetNode().SetActive(selected); }

  // The picture.
  Handle<RawImage> mImageSelect;

protected:
  // Only called while a page is held.
  virtual void OnPictureClicked() = 0;

  BannerPagePtr mItemData;
};

}  // namespace tesselko
