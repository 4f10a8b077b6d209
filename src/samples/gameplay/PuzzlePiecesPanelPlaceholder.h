#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// An empty square that keeps a piece's place in a row that is laid out by a group.
class PuzzlePiecesPanelPlaceholder : public Component {
public:
  void SetSize(float size) { GetNode().SetSize(Vec2{size}); }
  void SetActive(bool state) { GetNode().SetActive(state); }
};

}  // namespace tesselko
