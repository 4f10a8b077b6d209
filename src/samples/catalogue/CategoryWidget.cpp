/*
 * Links a tile to the category overlay: it keeps a copy of its category and hands that over at a
 * click.
 */
#include "samples/catalogue/CategoryWidget.h"

#include "engine/ui/Button.h"
#include "framework/menu/MenuController.h"
#include "samples/catalogue/CategoryOverlay.h"
#include "samples/catalogue/PuzzleDisplay.h"

namespace tesselko {

void CategoryWidget::Awake() {
  MenuWidget::Awake();
  GetNode().Get<Button>()->onClick.Connect(*this, &CategoryWidget::OnClick);
}

// Sets only the picture; the name follows with UpdateWidget.
void CategoryWidget::SetCategoryData(CategoryObject value) {
  category = std::move(value);
  ShowPicture(*icon, *category.categoryObject.at(0));
}

void CategoryWidget::OnClick() {
  GetMenuOverlay()->GetMenuController()->GetOverlay<CategoryOverlay>()->OpenCategory(category);
}

}  // namespace tesselko
