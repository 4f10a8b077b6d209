/*
 * Builds the collections tab: a header, and below it a list whose view gets its handles here,
 * before its Start uses them.
 */
#include "framework/kit/Kit.h"
#include "screens/collections/CollectionsPanel.h"
#include "screens/collections/CollectionsScrollListView.h"
#include "screens/home/tiles/TileRows.h"

namespace tesselko {

void BuildCollectionsPanel(Node& node) {
  Node& page = Kit::TabPage(node.Add<CollectionsPanel>());
  Kit::TabHeader(page, "Collections"_loc);

  // Shared by the list and its state messages, so that a message takes up exactly the list's area.
  const Placement belowHeader = At::Fill({.top = Theme::HeaderHeight});
  Node& list = Kit::Group(page, "List", belowHeader);
  auto& view = list.Add<CollectionsScrollListView>();
  view.mLoopListView = TileRows::AddList(list);
  view.states =
      Kit::ListStates(page, "States", belowHeader, "No collections yet"_loc, "New ones are on their way."_loc);
}

}  // namespace tesselko
