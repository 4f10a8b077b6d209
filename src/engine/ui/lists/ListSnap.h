#pragma once

#include "engine/ui/lists/RecycledList.h"

namespace engine {

// Added after a RecycledList, brings it to rest with a row in the middle of its view.
class ListSnap : public Component {
public:
  // A faster glide runs on until it has slowed to this many units a second.
  explicit ListSnap(float speedThreshold = Infinity) : speedThreshold(speedThreshold) {}

  Signal<int> onNearestChanged;

  // The row at the middle of the view; -1 without rows.
  int NearestRow() const { return list->RowAt(list->ViewLength() / 2); }

  // Glides to this row in place of the nearest one. The index is clamped. A drag or a MoveTo drops the target, so a
  // listener of the scroll view's onEndDrag can choose where a fling ends.
  void SetTarget(int index) { target = index; }
  void ClearTarget();

protected:
  void OnAdded() override;
  void Update() override;

private:
  void Glide();

  float speedThreshold;
  Handle<RecycledList> list;
  std::optional<int> target;
  float speed = 0;
  int reportedRow = -1;
};

}  // namespace engine
