/*
 * Maps between list rows and groups by walking the groups and adding up their rows, so a change of
 * expansion needs no other update.
 */
#include "engine/ui/lists/TreeRows.h"

#include "engine/ui/lists/RecycledList.h"

namespace engine {

int TreeRows::HeaderRow(int group) const {
  int row = leadingRows;
  for (int before = 0; before < group; ++before) row += groups.at(before).Rows();
  return row;
}

std::optional<TreeRows::Place> TreeRows::PlaceOf(int row) const {
  row -= leadingRows;
  for (int group = 0; row >= 0 && group < GroupCount(); row -= groups[group++].Rows()) {
    // With 2 leading rows and 3 children in the first group, row 4 becomes 2 here, which is child
    // 1.
    if (row < groups[group].Rows()) return Place{group, row > 0 ? std::optional{row - 1} : std::nullopt};
  }
  return std::nullopt;
}

std::optional<TreeRows::StickyHeader> TreeRows::FindStickyHeader(const RecycledList& list, float headerLength) const {
  const std::optional<Place> place = PlaceOf(list.RowAt(0));
  if (!place || groups[place->group].Rows() == 1 || list.RowStart(HeaderRow(place->group)) >= 0) return std::nullopt;

  const int lastRow = HeaderRow(place->group + 1) - 1;
  // A header 40 long with 15 of its group left is pushed by 25.
  const float leftInView = list.RowStart(lastRow) + list.RowLength(lastRow);
  return StickyHeader{place->group, std::max(headerLength - leftInView, 0.0f)};
}

}  // namespace engine
