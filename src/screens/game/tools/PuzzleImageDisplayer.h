#pragma once

#include <optional>
#include <vector>

#include "Tesselko.h"
#include "engine/ui/PointerEvent.h"

namespace tesselko {

// A window over the board that shows the whole picture. One finger moves it, two zoom it, and it stays on screen.
// It keeps its place and size while it is hidden.
class PuzzleImageDisplayer : public Component, public PressListener, public DragListener {
public:
  float minScale = 1;
  float maxScale = 1.5f;
  // The share of the fingers' spread that the scale follows, 0..1.
  float scaleSpeed = 0.7f;

  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  bool IsShowing() const { return GetNode().IsActiveSelf(); }
  // Back to the place and scale it had when it was first shown.
  void ResetPosition();
  // Hides it and tells the tool bar.
  void OnButtonCloseClicked();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

protected:
  void Awake() override;
  void OnDisable() override;

private:
  // Lengths and points are screen pixels.
  struct Pinch {
    float initialDistance = 0;
    Vec2 initialScale;
    // As of the last step.
    Vec2 center;
  };

  // The screen points of the fingers that are down on it.
  std::vector<Vec2> TouchesInside() const;
  Vec2 ToParent(Vec2 screenPoint) const;
  void StepPinch();
  void ClampToParent();

  std::optional<Vec2> defPosition;
  Vec2 defScale{1};
  // At most one of the two is set: the gesture under way.
  std::optional<Vec2> dragOffset;
  std::optional<Pinch> pinch;
};

}  // namespace tesselko
