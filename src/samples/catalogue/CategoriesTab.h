#pragma once

#include "engine/scene/NodeTemplate.h"
#include "framework/menu/TabOverlay.h"

namespace tesselko {

// One tile for each built-in category that has puzzles.
class CategoriesTab : public TabOverlay {
public:
  void LoadCategories();

  // Builds a node with a CategoryWidget.
  NodeTemplate categoryTemplate;
  Handle<Node> categoriesParent;

protected:
  void Start() override;
};

void BuildCategoriesTab(Node& node);

}  // namespace tesselko
