#include "screens/tutorials/FingerLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "progress/tutorials/FingerTap.h"

namespace tesselko {
namespace {

// As a share of the hand's art.
constexpr Vec2 Fingertip{0.35f, 0.91f};
constexpr float HandTiltDegrees = 24;

Image& AddArt(Node& parent, std::string name, std::string_view art) {
  auto& image = parent.AddChild(std::move(name)).Add<Image>(Sprite::Load(art));
  image.SetNativeSize();
  return image;
}

}  // namespace

void BuildFinger(Node& node) {
  node.Add<CanvasGroup>().SetBlocksRaycasts(false);
  node.Add<LayoutElement>().SetIgnoreLayout(true);
  auto& tap = node.Add<FingerTap>();
  tap.ripple = AddArt(node, "Ripple", "tutorial/ripple");
  tap.ripple->SetAlpha(0);
  tap.hand = AddArt(node, "Hand", "tutorial/hand").GetNode().SetPivot(Fingertip).SetLocalRotation(HandTiltDegrees);
}

}  // namespace tesselko
