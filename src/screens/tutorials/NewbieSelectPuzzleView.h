#pragma once

#include <array>
#include <optional>

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tesselko {

// Shows how the select-pieces sheet works, each time its node is shown: a list opens, a finger picks four sample pieces
// and sends them, and the list closes. It needs no game, and runs on unscaled time.
class NewbieSelectPuzzleView : public Component {
public:
  void OpenView() { GetNode().SetActive(true); }
  // Slides the panel away.
  void CloseView(bool deactivate);

  Seconds animationDuration = 0.25f;
  Ease animationEase = Ease::OutQuad;
  Seconds listOpenDelay = 0.5f;
  float listExpandHeight = 1500;
  Seconds fingerMoveDuration = 0.3f;
  // Before each tap, and after each tap on a piece.
  Seconds selectShowInterval = 0.15f;
  float fingerTapScale = 0.9f;
  // Of each half of a tap.
  Seconds fingerTapDuration = 0.08f;

  // Any of these may be missing.
  Handle<Node> listContent;
  Handle<Button> okBtn;
  Handle<Text> sendText;
  // The markers of the sample pieces, which the finger taps in this order.
  std::array<Handle<Node>, 4> selects;
  Handle<Node> finger;
  Handle<Node> send;
  // The pieces as they lie once sent. They are put behind the open list, whose closing reveals them.
  Handle<Node> puzzle;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void ResetGuideState();
  void SetSendCount(int count);
  void SetInputGate(bool isOpen);
  void KillAnimations();
  Vec2 HiddenPosition() const;

  Tween Slide(Vec2 to);
  Tween ResizeList(float height);
  void ExpandList();
  void PlayFingerSequence();
  void AppendTap(const Node& target, std::function<void()> onTap);

  Vec2 shownPosition;
  Vec2 fingerScale{1};
  Tween panelTween;
  Tween listTween;
  Sequence fingerSequence;
};

void BuildNewbieSelectPuzzleView(Node& node);

}  // namespace tesselko
