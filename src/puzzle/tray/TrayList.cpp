/*
 * Keeps the order, positions and visibility of the tray's items in step with the scroll view.
 * Insert and TakeOut change the order, then either Settle places everything at once or
 * AnimateListReorder slides the items and settles at the end. Positions come from TraySlots, and a
 * slot follows from an item's sibling index, so the child order of piecesParent is the list
 * itself. Scrolling leads only to UpdateShowPieces, which skips its work until the set of near
 * slots may have changed.
 */
#include "puzzle/tray/TrayList.h"

#include "engine/tween/Tweens.h"
#include "saves/SettingsGameManager.h"

namespace tesselko {
namespace {

// Items this many slot sizes beyond the view still show, and still slide.
constexpr float NearViewSlots = 2;

}  // namespace

TrayList::TrayList(const TrayParts& parts, const TraySlots& slots) : parts(parts), slots(slots) {
  parts.scorllRect->onValueChanged.Connect(*this, &TrayList::OnTrayScrollValueChanged);
}

TraySlots TrayList::Slots() const {
  TraySlots now = slots;
  now.isDoubleRow = SettingsGameManager::Instance().IsDoubleRow();
  return now;
}

// The item must already be a child of piecesParent, for its sibling index is taken as its slot
// number.
Vec2 TrayList::SlotOf(const Node& item) const {
  return Slots().Center(item.SiblingIndex(), parts.piecesParent->ChildCount());
}

void TrayList::Reset(float pieceSize) {
  slots.pieceSize = pieceSize;
  culling = false;
  StopAnimation();
  ScrollToStart();
}

void TrayList::StartCulling() {
  culling = true;
  UpdateShowPieces(/*force=*/true);
}

void TrayList::ScrollToStart() {
  parts.scorllRect->SetHorizontalNormalizedPosition(0);
}

// Passing the mask's present state back in recomputes scrolling without changing the mask, so
// unlocking during a slide does not let the list scroll early.
void TrayList::LockScroll(bool locked) {
  scrollLocked = locked;
  BlockInput(parts.inputMask->IsActiveSelf());
}

void TrayList::UpdatePiecesLayout() {
  Node& content = *parts.piecesParent;
  const TraySlots now = Slots();
  const int count = content.ChildCount();
  for (int index = 0; index < count; ++index) content.Child(index).SetAnchoredPosition(now.Center(index, count));

  // Before SetWidth, because the shift is worked out from the old width.
  parts.scorllRect->ShiftContent({ShiftForNewWidth(), 0});
  content.SetWidth(ContentWidth());
}

void TrayList::UpdateShowPieces(bool force) {
  if (!culling) return;
  const Node& content = *parts.piecesParent;
  const TraySlots now = Slots();
  const Span near = NearView();
  const int count = content.ChildCount();

  // Numbers the view's edges in steps of one pitch from the first slot's centre, so a centre
  // crosses an edge only when a number changes. With a pitch of 100 and a first centre at 60, an
  // edge at 250 falls in bucket 1 and one at 270 in bucket 2. The floor of 1 on the pitch avoids
  // dividing by zero.
  const auto bucket = [&](float x) { return FloorToInt((x - now.Center(0, 1).x) / std::max(now.Pitch(), 1.0f)); };
  const Window window{bucket(near.left), bucket(near.right), count};
  // The new window is stored even when forced. Force is needed after a reorder, which can leave
  // the window equal while other items sit in the near slots.
  if (std::exchange(shownWindow, window) == window && !force) return;

  for (int index = 0; index < count; ++index) {
    const float x = now.Center(index, count).x;
    content.Child(index).SetActive(near.left < x && x < near.right);
  }
}

void TrayList::Settle() {
  UpdatePiecesLayout();
  UpdateShowPieces(/*force=*/true);
}

void TrayList::SmoothClampScroll(Seconds duration) {
  // Finishing an earlier tween first lets it restore the inertia setting before that is read
  // below; otherwise the temporary false would be taken for the real one.
  scrollTween.Complete();
  ScrollRect& scroll = *parts.scorllRect;
  const float position = scroll.HorizontalNormalizedPosition();
  if (position == Clamp01(position)) return;

  scroll.StopMovement();
  const bool hadInertia = scroll.Inertia();
  scroll.SetInertia(false);
  scrollTween = TweenValue(scroll, position, Clamp01(position), duration,
                           [&scroll](float value) { scroll.SetHorizontalNormalizedPosition(value); });
  scrollTween.OnComplete(scroll, [&scroll, hadInertia] {
    scroll.StopMovement();
    scroll.SetInertia(hadInertia);
  });
}

int TrayList::DropIndexFor(const PuzzlePiece& piece) const {
  const Node& content = *parts.piecesParent;
  if (const TraySlots now = Slots(); now.isDoubleRow) {
    // Slots are measured from the content's lower corner, hence the subtraction. The extra one
    // makes room for the piece that is about to join.
    return now.Nearest(content.ToLocal(piece.ItemNode().Position()) - content.LocalRect().Min(),
                       content.ChildCount() + 1);
  }
  // Counts the items at or left of the piece: with items at 60, 160 and 260, a piece at 170 gets
  // index 2.
  int index = 0;
  while (index < content.ChildCount() && content.Child(index).Position().x <= piece.GetNode().Position().x) ++index;
  return index;
}

void TrayList::Insert(Node& item, int index) {
  item.SetParent(*parts.piecesParent);
  item.SetSiblingIndex(index);
  const int count = parts.piecesParent->ChildCount();
  // Balances the two rows by moving at most one item.
  Apply(Slots().ReorderAfterInsert(index, count));
  // An item that joined the upper row ahead of it has pushed it one slot past where it was dropped.
  if (index < count - 1) item.SetSiblingIndex(index);
}

void TrayList::TakeOut(Node& item, Node& newParent) {
  // Parent and index are read before SetParent changes them. An item from elsewhere leaves no
  // hole, so the order stays as it is.
  const bool wasListed = item.Parent() == parts.piecesParent;
  const int index = item.SiblingIndex();
  KillTweens(item);
  item.SetParent(newParent);
  if (wasListed) Apply(Slots().ReorderAfterRemove(index, parts.piecesParent->ChildCount() + 1));
}

void TrayList::AnimateListReorder() {
  StopAnimation();
  const Node& content = *parts.piecesParent;
  const TraySlots now = Slots();
  const int count = content.ChildCount();
  const auto isNear = [near = NearView()](float x) { return near.left <= x && x <= near.right; };
  // Settling will move the content by this much, so the items go to where they will then be seen.
  const Vec2 shift{ShiftForNewWidth(), 0};

  for (int index = 0; index < count; ++index) {
    Node& item = content.Child(index);
    const Vec2 target = now.Center(index, count) + shift;
    // Near at either end of its way is enough to slide; the rest jump unseen, which saves their
    // tweens.
    if (isNear(target.x) || isNear(item.AnchoredPosition().x)) {
      item.SetActive(true);
      slides.push_back(TweenAnchoredPosition(item, target, AnimTime));
    } else {
      item.SetAnchoredPosition(target);
    }
  }

  BlockInput(!slides.empty());
  animationEnd = DelayedCall(*this, AnimTime, [this] {
    StopAnimation();
    Settle();
  });
}

void TrayList::SlideIn(const std::vector<Node*>& items) {
  // Kept with the other slides, so StopAnimation cuts these short too.
  for (Node* item : items) slides.push_back(TweenAnchoredPosition(*item, SlotOf(*item), AnimTime));
  DelayedCall(*this, AnimTime, [this] { Settle(); });
}

// The viewport's edges measured from the content's left edge. With the viewport starting at -200
// and the content at -500, left is 300; it is negative when the list is pulled past its start.
TrayList::Span TrayList::View() const {
  const Rect viewport = parts.scorllRect->Viewport()->LocalRect();
  const float contentLeft = parts.piecesParent->LocalPosition().x + parts.piecesParent->LocalRect().x;
  return {viewport.x - contentLeft, viewport.XMax() - contentLeft};
}

TrayList::Span TrayList::NearView() const {
  const Span view = View();
  return {view.left - NearViewSlots * slots.pieceSize, view.right + NearViewSlots * slots.pieceSize};
}

float TrayList::ContentWidth() const {
  return Slots().GetContentWidth(parts.piecesParent->ChildCount(), parts.scorllRect->Viewport()->Size().x);
}

// How far right the content has to go so that taking its new width leaves no gap at either end of the view.
float TrayList::ShiftForNewWidth() const {
  const Span view = View();
  const float oldWidth = parts.piecesParent->Size().x;
  const float newWidth = ContentWidth();
  if (view.right <= newWidth) return 0;
  // With a view from 300 to 700 and a width going from 800 to 600, the shift is 200. Were
  // view.left only 150, it would stop at 150 so as not to open a gap at the start.
  return std::min(std::max(view.right, oldWidth) - newWidth, view.left);
}

void TrayList::Apply(std::optional<TraySlots::Move> move) {
  if (move) parts.piecesParent->Child(move->from).SetSiblingIndex(move->to);
}

void TrayList::StopAnimation() {
  for (Tween& slide : slides) slide.Kill();
  slides.clear();
  animationEnd.Kill();
  BlockInput(false);
}

// Scrolling comes back only when neither the mask nor a drag's lock forbids it.
void TrayList::BlockInput(bool blocked) {
  parts.inputMask->SetActive(blocked);
  parts.scorllRect->SetHorizontal(!blocked && !scrollLocked);
}

}  // namespace tesselko
