#pragma once

#include <vector>

#include "engine/scene/NodeTemplate.h"
#include "framework/menu/MenuWidget.h"

namespace tesselko {

// A section of the home tab that is filled anew at each update, and reuses its tiles. It is hidden while it has none.
template <class Tile>
class TileSection : public MenuWidget {
public:
  void UpdateWidget() final {
    for (Tile* tile : widgets) tile->GetNode().SetActive(false);
    shownCount = 0;
    Fill();
    GetNode().SetActive(shownCount > 0);
  }

  // Builds a node with a Tile.
  NodeTemplate tileTemplate;
  Handle<Node> widgetsParent;

protected:
  // Calls ShowNextTile for each tile it wants.
  virtual void Fill() = 0;

  Tile& ShowNextTile() {
    if (shownCount == widgets.size())
      widgets.emplace_back(tileTemplate.Instantiate(*widgetsParent).template Get<Tile>());
    Tile& tile = *widgets[shownCount++];
    tile.GetNode().SetActive(true);
    return tile;
  }

private:
  std::vector<Handle<Tile>> widgets;
  std::size_t shownCount = 0;
};

}  // namespace tesselko
