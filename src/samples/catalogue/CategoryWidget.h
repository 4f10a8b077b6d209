#pragma once

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/menu/MenuWidget.h"
#include "framework/repositories/PuzzleInfoObject.h"

namespace tesselko {

// A category's tile, with its first picture. The Button on its node opens the category.
class CategoryWidget : public MenuWidget {
public:
  // The category has at least one puzzle.
  void SetCategoryData(CategoryObject value);
  void UpdateWidget() override { nameLabel->SetText(category.name); }

  Handle<Text> nameLabel;
  Handle<RawImage> icon;

protected:
  void Awake() override;

private:
  void OnClick();

  CategoryObject category;
};

}  // namespace tesselko
