/*
 * Keeps a pool of items that grows on demand; surplus ones are hidden and used again by a later
 * build. Each layout pass works out columns, scale, positions and content height afresh.
 */
#include "framework/layout/ManualGridLayoutController.h"

#include "framework/layout/FitUtils.h"

namespace tesselko {
namespace {

constexpr float SmallestScale = 0.001f;

}  // namespace

void ManualGridLayoutController::BuildItems(std::size_t count, const std::function<void(Node&, std::size_t)>& bind) {
  if (!scrollViewport || !content || !itemTemplate) return;
  while (activeItems.size() < count) activeItems.emplace_back(itemTemplate.Instantiate(*content));
  for (std::size_t i = 0; i < activeItems.size(); ++i) {
    // The active items are always the first ones in the pool, so RefreshLayout can take an item's
    // index as its cell.
    activeItems[i]->SetActive(i < count);
    if (i < count) bind(*activeItems[i], i);
  }
  RefreshLayout();
}

void ManualGridLayoutController::RefreshLayout() {
  if (!scrollViewport || !content) return;
  const int columns = currentColumnCount = FitUtils::picCount();
  const float gaps = horizontalSpacing * static_cast<float>(columns - 1);
  const float cellWidth = (scrollViewport->Size().x - paddingLeft - paddingRight - gaps) / static_cast<float>(columns);
  // A viewport 1080 wide with two columns gives cells of 496 and a scale of 0.97. The lower limit
  // keeps the scale positive while the viewport is narrower than its paddings and gaps.
  currentScale = baseItemWidth > 0 ? std::max(cellWidth / baseItemWidth, SmallestScale) : 1;
  const Vec2 pitch = Vec2{baseItemWidth, baseItemHeight} * currentScale + Vec2{horizontalSpacing, verticalSpacing};

  int visibleCount = 0;
  for (int i = 0; i < std::ssize(activeItems); ++i) {
    Node& item = *activeItems[i];
    if (!item.IsActiveSelf()) continue;
    const Vec2 corner = Vec2{paddingLeft, paddingTop} + Vec2{Vec2Int{i % columns, i / columns}} * pitch;
    item.SetLocalScale(currentScale).SetAnchors({0, 1}).SetPivot({0, 1}).SetAnchoredPosition({corner.x, -corner.y});
    ++visibleCount;
  }

  const int rows = (visibleCount + columns - 1) / columns;
  // The last row has no spacing below it; with no rows, the max keeps that subtraction from eating
  // into the padding.
  content->SetHeight(paddingTop + std::max(static_cast<float>(rows) * pitch.y - verticalSpacing, 0.0f) + paddingBottom);
}

}  // namespace tesselko
