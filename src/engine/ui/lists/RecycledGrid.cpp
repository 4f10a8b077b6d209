/*
 * Keeps a map from cell index to node for the rows that touch the view. Scrolling and count
 * changes both lead to UpdateCells, which releases what has left the view, asks the provider for
 * what has entered it and places every filled cell. A count change first releases all shown cells,
 * so each one in view is asked for again.
 */
#include "engine/ui/lists/RecycledGrid.h"

namespace engine {

void RecycledGrid::OnAdded() {
  scroll = GetNode().Add<ScrollRect>(AxisY);
  scroll->MakeContent();
  scroll->onValueChanged.Connect(*this, [this](Vec2) { UpdateCells(); });
}

void RecycledGrid::Init(int count, const Trackable& owner, Provider cellProvider) {
  provider = std::move(cellProvider);
  providerOwner = owner.GetLife();
  SetCellCount(count);
}

void RecycledGrid::SetCellCount(int count) {
  cellCount = std::max(count, 0);
  // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
  const int rows = (cellCount + options.columns - 1) / options.columns;
  const float block = std::max(static_cast<float>(rows) * RowPitch() - options.spacing.y, 0.0f);
  scroll->Content()->SetHeight(options.padding.top + block + options.padding.bottom);
  scroll->ShiftContent({0, -std::max(scroll->Overscroll().y, 0.0f)});

  for (const auto& [index, cell] : std::exchange(shown, {})) pool.Release(cell);
  UpdateCells();
}

std::vector<ListItem*> RecycledGrid::ShownCells() const {
  std::vector<ListItem*> cells;
  for (const auto& [index, cell] : shown) {
    if (cell) cells.push_back(cell);
  }
  return cells;
}

void RecycledGrid::UpdateCells() {
  if (!providerOwner.IsAlive()) return;
  const float top = scroll->Content()->AnchoredPosition().y - options.padding.top;
  const int first = std::max(FloorToInt(top / RowPitch()), 0) * options.columns;
  // With 3 columns, a pitch of 110, top at 250 and a view 400 high, rows 2 to 5 are in view: first
  // is 6 and end is 18.
  const int end = std::min(CeilToInt((top + GetNode().Size().y) / RowPitch()) * options.columns, cellCount);

  std::erase_if(shown, [&](const auto& entry) {
    const bool isOutOfView = entry.first < first || entry.first >= end;
    if (isOutOfView) pool.Release(entry.second);
    return isOutOfView;
  });
  // The counter is a member because NewItem reads it while the provider runs.
  for (providing = first; providing < end; ++providing) {
    const auto [row, column] = std::div(providing, options.columns);
    const auto [entry, isNew] = shown.try_emplace(providing);
    // A null answer is kept as an empty entry, so the provider is not asked again on each scroll.
    if (isNew) entry->second = provider(providing, row, column);
    if (entry->second) Place(entry->second->GetNode(), row, column);
  }
  pool.HideFree();
}

void RecycledGrid::Place(Node& cell, int row, int column) const {
  const Insets& padding = options.padding;
  const float room = GetNode().Size().x - padding.left - padding.right;
  // Adding one spacing makes the columns come out even: a room of 320 with spacing 10 and 3
  // columns gives a pitch of 110 and cells 100 wide.
  const Vec2 pitch{(room + options.spacing.x) / static_cast<float>(options.columns), RowPitch()};
  const Vec2 size = pitch - options.spacing;
  const Vec2 centre = Vec2{padding.left, padding.top} + Vec2{Vec2Int{column, row}} * pitch + size / 2.0f;
  cell.SetAnchors({0, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta(size).SetAnchoredPosition({centre.x, -centre.y});
}

}  // namespace engine
