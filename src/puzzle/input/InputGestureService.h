#pragma once

#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/SceneSingleton.h"
#include "puzzle/input/PointerFrame.h"

namespace tesselko {

class PuzzlePiece;

// The one source of touches for the board, the pieces and the tray. Its events are raised in Update; listeners note
// what they need and move things in LateUpdate.
//
// Every finger that was announced gets an OnPointerUp: when it lifts or vanishes, when a second finger lands, and when
// the service is switched off, paused or loses focus. From a second finger until the screen is empty again there are
// only pinch events. A listener may switch the service off; nothing more of that frame is then delivered.
class InputGestureService : public Component, public SceneSingleton<InputGestureService> {
public:
  using PointerFrame = tesselko::PointerFrame;
  using PinchData = tesselko::PinchData;

  static constexpr int MousePointerId = -1;

  struct MouseState {
    Vec2 position;
    // Of the primary button.
    bool wentDown = false;
    bool held = false;
    bool wentUp = false;
  };

  Signal<const PointerFrame&> OnPointerDown;
  Signal<const PointerFrame&> OnPointerMove;
  Signal<const PointerFrame&> OnPointerUp;
  Signal<const PinchData&> OnPinchStart;
  Signal<const PinchData&> OnPinch;
  Signal<> OnPinchEnd;

  // A finger that is already down when it is switched back on moves and lifts, but never comes down.
  void SetServiceEnabled(bool value);
  bool IsServiceEnabled() const { return inputEnabled; }
  void EndPinch();

  static Node* RaycastTop(Vec2 screenPos);
  // The piece that the top-most graphic at this point belongs to, or null.
  static PuzzlePiece* IsPointerOverPuzzlePiece(Vec2 screenPos);

  // A mouse as a pointer, for a host that does not report it as a finger. None while its button is idle.
  std::optional<PointerFrame> ReadMouse(const MouseState& mouse) const;

protected:
  void Awake() override;
  void OnEnable() override { inputEnabled = true; }
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

private:
  using Frames = std::vector<PointerFrame>;

  void ReadTouches();
  Handle<Node> TargetOf(const PointerFrame& frame) const;
  void RecoverMissingPointerUps();
  void TrackPinch();
  void Pinch(const PointerFrame& first, const PointerFrame& second);
  void SendEvents();
  void CancelPointers(bool includeLifting);
  void ForceCancel();

  Frames current;
  Frames last;
  // Copies of `current` to walk while listeners run, kept for their capacity.
  Frames dispatchPointers;
  Frames cancelPointers;

  bool inputEnabled = true;
  bool cancellingPointers = false;
  // Counts forced cancellations, so that a dispatch can tell that a listener caused one.
  int pointerStateVersion = 0;
  bool multiPointerSequenceActive = false;
  bool pinchActive = false;
  float pinchStartDistance = 0;
  float lastDistance = 0;
};

}  // namespace tesselko
