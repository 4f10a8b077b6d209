#pragma once

#include "engine/ui/Button.h"
#include "framework/tween/ColorTween.h"
#include "samples/SetTweenState.h"

namespace tesselko {

// Makes the Button on its node a switch, which the ColorTween there lights.
class PuzzleImageToggle : public Component {
public:
  void ToggleState() {
    state = !state;
    Show(/*animate=*/true);
  }

  bool state = false;
  // The state, and whether to animate: not for the first report, in its first frame.
  Signal<bool, bool> OnStateChanged;

protected:
  void Awake() override {
    animationTween = GetNode().Get<ColorTween>();
    GetNode().Get<Button>()->onClick.Connect(*this, &PuzzleImageToggle::ToggleState);
  }
  void Start() override { Show(/*animate=*/false); }

private:
  void Show(bool animate) {
    OnStateChanged.Emit(state, animate);
    SetTweenState(*animationTween, state, animate);
  }

  Handle<ColorTween> animationTween;
};

}  // namespace tesselko
