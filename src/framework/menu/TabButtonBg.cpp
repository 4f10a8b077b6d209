/*
 * Moves the left and right edges of the highlight with two separate tweens, so that it stretches
 * on its way to a newly selected button. A button's state signal starts a routine that plays both
 * tweens from their last targets and renews the targets until both have stopped. The tweens'
 * callbacks write the values into the node's offsets.
 */
#include "framework/menu/TabButtonBg.h"

namespace tesselko {

void TabButtonBg::Awake() {
  Node& bar = GetNode();
  for (OpenTabButton* button : bar.Parent()->GetAllInChildren<OpenTabButton>()) {
    button->OnStateChanged.Connect(*this, &TabButtonBg::OnButtonStateChanged);
  }
  leftValueTween->onValue.Connect(bar, [&bar](float x) { bar.SetOffsetMin({x, bar.OffsetMin().y}); });
  rightValueTween->onValue.Connect(bar, [&bar](float x) { bar.SetOffsetMax({x, bar.OffsetMax().y}); });
}

void TabButtonBg::OnButtonStateChanged(OpenTabButton& button, bool state) {
  if (!state) return;
  if (lastButtonIndex) {
    // The edge that leads is the quicker one. From tab 0 to tab 2 with a duration of 0.3 and the
    // default lag, the right edge takes 0.3 and the left 0.5.
    const bool movesRight = button.TabIndex() > *lastButtonIndex;
    (movesRight ? rightValueTween : leftValueTween)->playbackTime = button.TweenDuration();
    (movesRight ? leftValueTween : rightValueTween)->playbackTime = button.TweenDuration() + trailingSideSlowerBy;
  }
  lastButtonIndex = button.TabIndex();
  StopAllRoutines();
  StartRoutine(SlideTo(button));
}

// It aims anew every frame, since the layout may move the button on the way.
Routine TabButtonBg::SlideTo(Handle<OpenTabButton> button) {
  for (ValueTween* edge : {leftValueTween.Get(), rightValueTween.Get()}) {
    edge->from = edge->to;
    edge->PlayForward(false);
  }
  while (leftValueTween->IsPlaying() || rightValueTween->IsPlaying()) {
    AimAt(*button);
    co_await NextFrame();
  }
}

void TabButtonBg::AimAt(const OpenTabButton& button) {
  // The parent's local space starts at its pivot, where the highlight is anchored, so these bounds
  // serve as offsets unchanged.
  const Rect bounds = GetNode().Parent()->LocalToWorld().Inverse().MapBounds(button.GetNode().WorldRect());
  leftValueTween->to = bounds.x;
  rightValueTween->to = bounds.XMax();
}

}  // namespace tesselko
