#pragma once

#include <optional>

#include "framework/menu/OpenTabButton.h"
#include "framework/tween/ValueTween.h"

namespace tesselko {

// The highlight that slides under the selected one of its sibling OpenTabButtons, stretching as it goes. Anchor it,
// horizontally, at its parent's pivot.
class TabButtonBg : public Component {
public:
  Handle<ValueTween> leftValueTween;
  Handle<ValueTween> rightValueTween;
  Seconds trailingSideSlowerBy = 0.2f;

protected:
  void Awake() override;

private:
  void OnButtonStateChanged(OpenTabButton& button, bool state);
  Routine SlideTo(Handle<OpenTabButton> button);
  void AimAt(const OpenTabButton& button);

  std::optional<int> lastButtonIndex;
};

}  // namespace tesselko
