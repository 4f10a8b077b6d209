#pragma once

#include <vector>

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/scene/Node.h"

namespace tesselko {

// What the first-play tutorial needs to show two pieces travelling from the tray to their cells.
struct FirstPlayDemo {
  Handle<Node> tray;
  // Untouchable copies that lie over the real pieces. The tutorial destroys them.
  std::vector<Handle<Node>> pieces;
  // In world units, one for each copy.
  std::vector<Vec2> cellPositions;
  // The local scale at which a copy fits its cell.
  Vec2 boardScale{1};
};

// What the tray asks of the tutorials and tells them. Given with Provide; without one there are no tutorials.
class TrayTutorials {
public:
  virtual ~TrayTutorials() = default;

  virtual bool NeedsFirstPlay() = 0;
  // In place of one that is running.
  virtual void StartFirstPlay(const FirstPlayDemo& demo) = 0;
  // At every touch of a piece and every hint: the demonstration stops, and is not needed again.
  virtual void FinishFirstPlay() = 0;
  // The player dropped a piece or a cluster back into the tray.
  virtual void OnPuzzleInTray() = 0;
};

}  // namespace tesselko
