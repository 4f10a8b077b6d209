/*
 * Runs the region picker: it cuts the picture into a grid of buttons and reports the one that is
 * tapped. Show replaces the callbacks, stores the completed areas, activates the node and has
 * BuildAreas make the buttons and dividers anew. A tap goes through SelectArea, which stores the
 * index, emits it and hides the picker. The buttons hold no truth of their own: RefreshStates
 * copies the selected index and the completed set to them, so it has to follow a change to either.
 */
#include "screens/game/tools/SelectAreaView.h"

#include <algorithm>

#include <fmt/core.h>

#include "screens/game/tools/AreaBtn.h"

namespace tesselko {
namespace {

// Columns and rows.
Vec2Int GridOf(int areaCount) {
  switch (areaCount) {
    case 1:
      return {1, 1};
    case 2:
      return {2, 1};
    case 4:
      return {2, 2};
    case 8:
      return {4, 2};
    default:
      // Three columns, with the rows rounded up: 6 areas give 2 rows, while 7 give (7 + 2) / 3 = 3
      // rows and leave two cells empty.
      return {3, (areaCount + 2) / 3};
  }
}

}  // namespace

void SelectAreaView::Awake() {
  closeBtn->onClick.Connect(*this, &SelectAreaView::Hide);
  continueBtn->onClick.Connect(*this, &SelectAreaView::Hide);
  turnOffBtn->onClick.Connect(*this, &SelectAreaView::TurnOffRegionMode);
  BuildAreas(areaCount, selectedAreaIndex);
  ShowRegionModeControls(false);
}

void SelectAreaView::Show(TexturePtr texture, int count, int defaultSelectedIndex, const Trackable& owner,
                          std::function<void(int)> onAreaSelected, bool regionModeEnabled,
                          std::function<void()> onTurnOffSelected, const std::vector<int>& completedAreas) {
  puzzleImage->SetTexture(std::move(texture));
  // The picker is reused, so without this a second Show would report a pick to the earlier
  // callback as well.
  OnAreaSelected.DisconnectAll();
  OnTurnOffSelected.DisconnectAll();
  if (onAreaSelected) OnAreaSelected.Connect(owner, std::move(onAreaSelected));
  if (onTurnOffSelected) OnTurnOffSelected.Connect(owner, std::move(onTurnOffSelected));
  SetCompletedAreas(completedAreas);

  // Awake builds the default areas and hides the region mode buttons. If this call wakes the view,
  // the two calls below must come after it or their work would be undone.
  GetNode().SetActive(true);
  ShowRegionModeControls(regionModeEnabled);
  BuildAreas(count, defaultSelectedIndex);
}

void SelectAreaView::SelectArea(int index) {
  // An index out of range picks the nearest end: with 6 areas, 9 becomes 5.
  selectedAreaIndex = Clamp(index, 0, areaCount - 1);
  RefreshStates();
  OnAreaSelected.Emit(selectedAreaIndex);
  Hide();
}

void SelectAreaView::TurnOffRegionMode() {
  OnTurnOffSelected.Emit();
  Hide();
}

void SelectAreaView::SetCompletedAreas(const std::vector<int>& completedAreas) {
  // The set drops duplicates. An index past the last area may stay in it, since RefreshStates asks
  // only about areas that have a button.
  completedAreaIndices = {completedAreas.begin(), completedAreas.end()};
  std::erase_if(completedAreaIndices, [](int index) { return index < 0; });
  RefreshStates();
}

void SelectAreaView::ShowRegionModeControls(bool regionModeEnabled) {
  continueBtn->GetNode().SetActive(regionModeEnabled);
  turnOffBtn->GetNode().SetActive(regionModeEnabled);
  barBg->SetHeight(regionModeEnabled ? EnabledRegionBarHeight : DisabledRegionBarHeight);
}

void SelectAreaView::BuildAreas(int count, int preferredIndex) {
  areaCount = std::max(count, 1);
  selectedAreaIndex = Clamp(preferredIndex, 0, areaCount - 1);

  // The picture's children are the buttons and dividers, and nothing else.
  Node& picture = puzzleImage->GetNode();
  for (Node* old : picture.Children()) old->Destroy();
  areaBtnViews.clear();

  const Vec2Int grid = GridOf(areaCount);
  for (int index = 0; index < areaCount; ++index) {
    // Areas count from the top while anchors count from the bottom, so the row is flipped. In a
    // grid of 3 by 2, index 4 has x = 4 % 3 = 1 and y = 2 - 1 - 1 = 0, the lower middle cell.
    const Vec2 cell{index % grid.x, grid.y - 1 - index / grid.x};
    Node& node = areaBtn.Instantiate(picture);
    // Anchors are fractions of the picture and the offsets are zero, so a button fills its cell at
    // whatever size the picture has.
    node.SetAnchors(cell / Vec2(grid), (cell + 1.0f) / Vec2(grid)).SetOffsets({}, {});
    AreaBtn& view = *areaBtnViews.emplace_back(node.Get<AreaBtn>());
    view.Initialize(index, *this, [this](int picked) { SelectArea(picked); });
  }
  AddDividers(grid);
  RefreshStates();
}

void SelectAreaView::AddDividers(Vec2Int grid) {
  const auto add = [this](std::string name, Vec2 from, Vec2 to, Vec2 thickness) {
    Node& line = puzzleImage->GetNode().AddChild(std::move(name)).SetAnchors(from, to).SetSizeDelta(thickness);
    // The lines are added after the buttons and lie over their edges, so they must not catch taps.
    line.Add<Image>(dividerColor).SetRaycastTarget(false);
  };
  const float thickness = std::max(dividerThickness, 1.0f);
  // Starts at 1 and stops before the last edge, so the picture gets no outer frame: 4 columns give
  // lines at 0.25, 0.5 and 0.75.
  for (int line = 1; line < grid.x; ++line) {
    const float x = static_cast<float>(line) / grid.x;
    add(fmt::format("AreaVerticalDivider_{0}", line), {x, 0}, {x, 1}, {thickness, 0});
  }
  for (int line = 1; line < grid.y; ++line) {
    const float y = static_cast<float>(line) / grid.y;
    add(fmt::format("AreaHorizontalDivider_{0}", line), {0, y}, {1, y}, {0, thickness});
  }
}

void SelectAreaView::RefreshStates() {
  for (int index = 0; index < std::ssize(areaBtnViews); ++index) {
    areaBtnViews[index]->SetSelected(index == selectedAreaIndex, areaNormalColor, areaSelectedColor);
    areaBtnViews[index]->SetCompleted(IsAreaCompleted(index));
  }
}

}  // namespace tesselko
