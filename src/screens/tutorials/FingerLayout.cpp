#include "screens/tutorials/FingerLayout.h"

#include "engine/ui/layout/LayoutElement.h"
#include "framework/kit/Basics.h"
#include "progress/tutorials/FingerTap.h"

namespace tesselko {
namespace {

// As a share of the hand's art: just off the nail, so that the hand leaves a button's label readable.
constexpr Vec2 Fingertip{0.34f, 1};
constexpr float HandTiltDegrees = 24;
constexpr Vec2 HandSize{200, 240};
constexpr Vec2 RippleSize{220};

}  // namespace

void BuildFinger(Node& node) {
  node.Add<LayoutElement>().SetIgnored();
  auto& tap = node.Add<FingerTap>();
  tap.ripple = Kit::Art(node, "Ripple", At::Center(RippleSize), "tutorial/ripple", Color::White().WithAlpha(0));
  tap.hand = Kit::Art(node, "Hand", At::Center(HandSize), "tutorial/hand").GetNode();
  tap.hand->SetPivot(Fingertip).SetLocalRotation(HandTiltDegrees);
}

}  // namespace tesselko
