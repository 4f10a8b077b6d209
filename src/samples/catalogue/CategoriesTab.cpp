/*
 * Fills the tab's grid from the category repository at Start, and afresh at each later
 * LoadCategories.
 */
#include "samples/catalogue/CategoriesTab.h"

#include "framework/repositories/DataHandler.h"
#include "samples/catalogue/CategoryWidget.h"

namespace tesselko {

void CategoriesTab::Start() {
  TabOverlay::Start();
  LoadCategories();
}

void CategoriesTab::LoadCategories() {
  // Clears the tiles of an earlier load, which would otherwise show twice.
  for (MenuWidget* widget : GetNode().GetAllInChildren<MenuWidget>()) widget->GetNode().Destroy();
  for (const CategoryObject& category : DataHandler::Instance()->GetCategoryRepository().categories) {
    // The tile takes its picture from the first puzzle, so an empty category cannot have one.
    if (category.categoryObject.empty()) continue;
    auto& widget = *categoryTemplate.Instantiate(*categoriesParent).Get<CategoryWidget>();
    widget.SetCategoryData(category);
    widget.UpdateWidget();
  }
}

}  // namespace tesselko
