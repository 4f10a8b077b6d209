/*
 * Turns the strip's scroll position into a chosen count. Dragging, tapping a count and Select all
 * end in OnScrollValueChanged, which moves the enlarged strip along and announces a change of
 * index.
 */
#include "screens/game/chooser/PieceCountStrip.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "framework/audio/AudioService.h"
#include "framework/controls/CenterItemScrollRect.h"
#include "screens/game/PieceCounts.h"

namespace tesselko {

void PieceCountStrip::Awake() {
  smallScrollView->onValueChanged.Connect(*this, &PieceCountStrip::OnScrollValueChanged);
  for (Node* item : smallScrollView->Content()->Children()) {
    item->GetOrAdd<Button>().onClick.Connect(
        *this, [this, index = item->SiblingIndex()] { centerItemScrollRect->SetCenterItem(index); });
  }
}

int PieceCountStrip::IndexAt(float position) {
  constexpr std::array HalfwayPoints{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
  // At 0.25 the first greater point is 0.3, so the index is 1; a position outside 0 to 1 gives 0
  // or 5.
  return static_cast<int>(std::ranges::upper_bound(HalfwayPoints, position) - HalfwayPoints.begin());
}

void PieceCountStrip::Select(int index) {
  const float position = static_cast<float>(index) / (DifficultyCount - 1);
  smallScrollView->SetHorizontalNormalizedPosition(position);
  // Replaces a glide that was under way.
  centerItemScrollRect->SetCenterItem(index);
  OnScrollValueChanged({position, 0});
}

void PieceCountStrip::OnScrollValueChanged(Vec2 position) {
  bigScrollView->SetHorizontalNormalizedPosition(position.x);
  SetViewByIndex(IndexAt(position.x));
}

void PieceCountStrip::SetViewByIndex(int index) {
  // Scrolling comes here again and again, and an unchanged index is dropped. The initial -1 lets
  // even index 0 through the first time.
  if (std::exchange(lastShowIndex, index) == index) return;
  PlaySfx("wheel");
  for (int count = 0; count < std::ssize(maskGroup); ++count) maskGroup[count]->SetActive(count == index);
  onIndexChanged.Emit(index);
}

}  // namespace tesselko
