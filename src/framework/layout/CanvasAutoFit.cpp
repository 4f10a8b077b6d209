/*
 * Refits the canvas when the screen's size differs from the last one fitted, then has the
 * controller on the same node update its size.
 */
#include "framework/layout/CanvasAutoFit.h"

#include "engine/core/Screen.h"
#include "engine/core/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "framework/menu/MenuController.h"

namespace tesselko {
namespace {

constexpr int SettleFrames = 2;

}  // namespace

void CanvasAutoFit::FollowScreen() {
  if (Screen::Size() != fittedScreen) Fit();
}

void CanvasAutoFit::Fit() {
  // Stored before the early return, so a canvas without a reference size is not tried again until
  // the screen changes.
  fittedScreen = Screen::Size();
  auto* canvas = GetNode().Get<Canvas>();
  if (!canvas || !canvas->Scaling().referenceSize) return;

  const Vec2 reference = *canvas->Scaling().referenceSize;
  // For a reference of 1080 x 1920 (0.56), a screen of 1170 x 2532 (0.46) follows the width.
  const bool followsWidth = reference.x / reference.y > fittedScreen.x / fittedScreen.y;
  canvas->SetScaling({.referenceSize = reference, .matchHeight = followsWidth ? 0.0f : 1.0f});
  Layout::Rebuild(GetNode());
  StartTask(RefreshControllerSize());
}

Routine CanvasAutoFit::RefreshControllerSize() {
  co_await WaitFrames(SettleFrames);
  if (auto* controller = GetNode().Get<MenuController>()) controller->SetSize();
}

}  // namespace tesselko
