#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"

namespace tesselko {

// Added after a root Canvas, scales it so that all of its reference size is on screen: by width on a slim screen, by
// height on a wide one. It follows a window that is resized.
class CanvasAutoFit : public Component {
protected:
  void OnEnable() override { FollowScreen(); }
  void Update() override { FollowScreen(); }

private:
  void FollowScreen();
  void Fit();
  Routine RefreshControllerSize();

  Vec2 fittedScreen;
};

}  // namespace tesselko
