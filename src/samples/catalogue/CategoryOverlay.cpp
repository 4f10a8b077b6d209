/*
 * Keeps its own copy of the category it is given, rebuilds title and tiles from that, and only
 * then opens itself.
 */
#include "samples/catalogue/CategoryOverlay.h"

#include "framework/menu/MenuController.h"

namespace tesselko {

void CategoryOverlay::OpenCategory(CategoryObject category) {
  categoryObject = std::move(category);
  LoadCategory();
  GetMenuController()->OpenOverlay(this);
}

void CategoryOverlay::LoadCategory() {
  categoryName->SetText(categoryObject.name);
  // The list is emptied as the old tiles go, so it holds handles to the new ones alone.
  for (PuzzleItemWidget* widget : std::exchange(puzzleWidgets, {})) widget->GetNode().Destroy();
  for (const PuzzleInfoPtr& puzzle : categoryObject.categoryObject) {
    puzzleWidgets.emplace_back(puzzleTemplate.Instantiate(*puzzlesParent).Get<PuzzleItemWidget>());
    puzzleWidgets.back()->SetPuzzleInfo(puzzle);
  }
}

}  // namespace tesselko
