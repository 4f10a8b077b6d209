#pragma once

#include <vector>

#include "Tesselko.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace tesselko {

class CenterItemScrollRect;

// The six piece counts on a strip that slides under a lens. The one under the lens is chosen.
class PieceCountStrip : public Component {
public:
  Signal<int> onIndexChanged;

  // The children of its content are the counts.
  Handle<ScrollRect> smallScrollView;
  Handle<CenterItemScrollRect> centerItemScrollRect;
  // What the lens shows: the same counts enlarged. It follows the strip.
  Handle<ScrollRect> bigScrollView;
  // One for each count, shown while that count is chosen.
  std::vector<Handle<Node>> maskGroup;

  // The count nearest to a normalised position of the strip.
  static int IndexAt(float position);

  int Index() const { return std::max(lastShowIndex, 0); }
  // At once: a glide would choose every count on its way.
  void Select(int index);

protected:
  void Awake() override;

private:
  void OnScrollValueChanged(Vec2 position);
  void SetViewByIndex(int index);

  int lastShowIndex = -1;
};

void BuildPieceCountStrip(Node& node);

}  // namespace tesselko
