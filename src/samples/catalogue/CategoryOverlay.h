#pragma once

#include <vector>

#include "engine/scene/NodeTemplate.h"
#include "engine/ui/Text.h"
#include "framework/menu/MenuOverlay.h"
#include "samples/catalogue/PuzzleItemWidget.h"

namespace tesselko {

// The puzzles of one built-in category.
class CategoryOverlay : public MenuOverlay {
public:
  void OpenCategory(CategoryObject category);

  Handle<Text> categoryName;
  // Builds a node with a PuzzleItemWidget.
  NodeTemplate puzzleTemplate;
  Handle<Node> puzzlesParent;

private:
  void LoadCategory();

  CategoryObject categoryObject;
  std::vector<Handle<PuzzleItemWidget>> puzzleWidgets;
};

void BuildCategoryOverlay(Node& node);

}  // namespace tesselko
