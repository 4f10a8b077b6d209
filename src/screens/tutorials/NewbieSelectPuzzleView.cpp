/*
 * Plays a guided demonstration on a panel that slides in from below. Enabling it starts a chain in
 * which each step begins when the one before completes: the panel slides up, the list expands, and
 * a finger taps the markers and then the send button. CloseView, or disabling the node, kills
 * whatever is running, so the chain can be cut at any step and starts afresh on the next enable.
 * The tweens use unscaled time, so they run even when game time is stopped.
 */
#include "screens/tutorials/NewbieSelectPuzzleView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/localization/Localize.h"

namespace tesselko {

void NewbieSelectPuzzleView::Awake() {
  // Taken before any slide moves the node, since both ends of every slide are derived from it.
  shownPosition = GetNode().AnchoredPosition();
  if (okBtn) okBtn->onClick.Connect(*this, [this] { CloseView(true); });
  if (finger) fingerScale = finger->LocalScale();
  if (listContent) listContent->SetHeight(0);
  ResetGuideState();
}

void NewbieSelectPuzzleView::OnEnable() {
  SetInputGate(true);
  KillAnimations();
  if (listContent) listContent->SetHeight(0);
  ResetGuideState();
  GetNode().SetAnchoredPosition(HiddenPosition());
  Slide(shownPosition).OnComplete(*this, [this] { ExpandList(); });
}

void NewbieSelectPuzzleView::OnDisable() {
  KillAnimations();
  SetInputGate(false);
}

void NewbieSelectPuzzleView::CloseView(bool deactivate) {
  // Closed before the slide starts, so that a second tap on the button can't begin another close.
  SetInputGate(false);
  // Also stops an opening slide that is still under way, whose completion would expand the list on
  // a closing panel.
  KillAnimations();
  Slide(HiddenPosition()).OnComplete(*this, [this, deactivate] {
    if (deactivate) GetNode().SetActive(false);
  });
}

void NewbieSelectPuzzleView::ResetGuideState() {
  for (Node* marker : selects) {
    if (marker) marker->SetActive(false);
  }
  SetSendCount(0);
  if (puzzle) puzzle->SetActive(false);
  if (finger) finger->SetLocalScale(fingerScale).SetActive(false);
}

void NewbieSelectPuzzleView::SetSendCount(int count) {
  if (sendText) sendText->SetText(fmt::format("{0} ({1})", Localize("Send"), count));
}

void NewbieSelectPuzzleView::SetInputGate(bool isOpen) {
  auto& group = GetNode().GetOrAdd<CanvasGroup>();
  group.SetBlocksRaycasts(isOpen);
  group.SetInteractable(isOpen);
  if (auto* blocker = GetNode().Get<Graphic>()) blocker->SetRaycastTarget(isOpen);
}

void NewbieSelectPuzzleView::KillAnimations() {
  panelTween.Kill();
  listTween.Kill();
  fingerSequence.Kill();
}

Vec2 NewbieSelectPuzzleView::HiddenPosition() const {
  // Lower by the parent's height plus its own: an 800-unit panel in a 1920-unit parent goes down
  // 2720.
  return shownPosition - Vec2{0, GetNode().Parent()->Size().y + GetNode().Size().y};
}

Tween NewbieSelectPuzzleView::Slide(Vec2 to) {
  return panelTween = TweenAnchoredPosition(GetNode(), to, animationDuration).SetEase(animationEase).SetUnscaledTime();
}

Tween NewbieSelectPuzzleView::ResizeList(float height) {
  const auto resize = [this](float value) {
    if (listContent) listContent->SetHeight(value);
  };
  listTween.Kill();
  // Starts from the list's present height, so a resize that interrupts another goes on without a
  // jump.
  listTween = TweenValue(*this, listContent ? listContent->Size().y : 0, height, animationDuration, resize);
  return listTween.SetEase(animationEase).SetUnscaledTime();
}

void NewbieSelectPuzzleView::ExpandList() {
  // The puzzle and the finger wait for the full height, because AppendTap measures where its
  // targets are at that moment.
  ResizeList(listExpandHeight).SetDelay(listOpenDelay).OnComplete(*this, [this] {
    if (puzzle) puzzle->SetActive(true);
    if (finger) PlayFingerSequence();
  });
}

void NewbieSelectPuzzleView::PlayFingerSequence() {
  // The whole sequence is put together at once and plays afterwards; the callbacks run as their
  // taps come round.
  fingerSequence = Sequence{*this};
  fingerSequence.SetUnscaledTime();
  int count = 0;
  for (const Handle<Node>& marker : selects) {
    if (!marker) continue;
    // The number is fixed now, and missing markers don't use one up: with the second of three
    // gone, the taps show 1 and 2. The marker is tested again in the callback, as it may have gone
    // by then.
    AppendTap(*marker, [this, marker, number = ++count] {
      if (marker) marker->SetActive(true);
      SetSendCount(number);
    });
    fingerSequence.AppendInterval(selectShowInterval);
  }
  if (send) AppendTap(*send, [this] { ResizeList(0); });
}

// The finger appears on its first target, and travels to the others.
void NewbieSelectPuzzleView::AppendTap(const Node& target, std::function<void()> onTap) {
  // The target may have another parent than the finger, so its centre goes through world space. It
  // is worked out once, and a target that moves later is missed. The finger must exist here;
  // ExpandList checks that.
  const Vec2 centre = finger->Parent()->ToLocal(target.ToWorld(target.LocalRect().Center()));
  // ResetGuideState hides the finger, so inactive means that this is the first target. The finger
  // is then placed at once, outside the sequence.
  if (finger->IsActiveSelf()) {
    fingerSequence.Append(TweenLocalMove(*finger, centre, fingerMoveDuration).SetEase(animationEase));
  } else {
    finger->SetLocalPosition(centre).SetActive(true);
  }
  fingerSequence.AppendInterval(selectShowInterval)
      .AppendCallback(std::move(onTap))
      .Append(TweenScale(*finger, fingerScale * fingerTapScale, fingerTapDuration))
      .Append(TweenScale(*finger, fingerScale, fingerTapDuration));
}

}  // namespace tesselko
