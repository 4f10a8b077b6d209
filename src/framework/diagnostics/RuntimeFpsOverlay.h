#pragma once

#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "framework/diagnostics/FrameStatistics.h"
#include "framework/diagnostics/OverlayToggleGesture.h"

namespace tesselko {

// A panel of frame times over everything else. It is there in every run, hidden until its gesture shows it, and can be
// dragged about the safe area. Pointers do not pass through it.
class RuntimeFpsOverlay : public Component {
public:
  // Makes the one overlay, which outlives every scene, unless there is one.
  static void CreateRuntimeOverlay();

  bool IsVisible() const { return isVisible; }

protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool) override { ResetMeasurements(); }
  void OnApplicationFocus(bool) override { ResetMeasurements(); }

private:
  void BuildPanel(Node& canvas);
  void SetInputBlockerVisible(bool visible);
  void ResetMeasurements();
  void UpdateMeasurements();
  void UpdateDisplay();
  void UpdateDragInput();
  void BeginDrag(Vec2 pointerPosition);
  void MoveOverlay(Vec2 pointerPosition);
  void ClampOverlayToSafeArea();
  void SyncInputBlockerRect();

  FrameStatistics statistics;
  OverlayToggleGesture toggleGesture;
  double lastDisplayUpdateTime = 0;
  bool isVisible = false;
  std::string displayContent = "FPS --\nAVG -- ms\nMAX -- ms\nCPU -- ms\nGPU -- ms\nHZ --  TARGET --";

  // In pixels from the screen's top left, y down. Clamping takes it to its first place.
  Rect overlayRect;
  // From the panel's corner to the finger that drags it.
  std::optional<Vec2> dragOffset;
  Handle<Node> inputBlockerRect;
  Handle<Text> label;
};

}  // namespace tesselko
