#pragma once

#include <optional>
#include <vector>

#include "puzzle/tray/TrayParts.h"
#include "puzzle/tray/TraySlots.h"

namespace tesselko {

// The tray as a scrolling list: keeps its items in their slots, slides them when one leaves or enters, and hides those
// that are far out of view.
class TrayList : public Trackable {
public:
  static constexpr Seconds AnimTime = 0.25f;

  TrayList(const TrayParts& parts, const TraySlots& slots);

  // With the row mode as it is set now.
  TraySlots Slots() const;
  Vec2 SlotOf(const Node& item) const;

  // For a new filling: scrolls to the start, with every item showing until StartCulling.
  void Reset(float pieceSize);
  void StartCulling();
  void ScrollToStart();
  // Keeps the list still while a piece is being pulled out of it.
  void LockScroll(bool locked);

  // Puts every item into its slot at once. What is in view stays in view when the list has become shorter.
  void UpdatePiecesLayout();
  void UpdateShowPieces(bool force);
  // Both of the above.
  void Settle();
  // Brings a list that is scrolled past an end back to it.
  void SmoothClampScroll(Seconds duration);

  // Where a piece, or its cluster, that is let go over the tray belongs.
  int DropIndexFor(const PuzzlePiece& piece) const;
  // These two change the order and the parent only: nothing moves on screen until the next layout or animation.
  void Insert(Node& item, int index);
  void TakeOut(Node& item, Node& newParent);

  // Slides the items near the view to their slots, with touches blocked meanwhile, and then settles.
  void AnimateListReorder();
  // The same for these items alone, without blocking.
  void SlideIn(const std::vector<Node*>& items);

private:
  // Of the content's x.
  struct Span {
    float left = 0;
    float right = 0;
  };
  // Changes whenever another set of items may be near the view.
  struct Window {
    int startBucket = 0;
    int endBucket = 0;
    int itemCount = 0;
    bool operator==(const Window&) const = default;
  };

  void OnTrayScrollValueChanged(Vec2) { UpdateShowPieces(/*force=*/false); }
  Span View() const;
  Span NearView() const;
  float ContentWidth() const;
  float ShiftForNewWidth() const;
  void Apply(std::optional<TraySlots::Move> move);
  void StopAnimation();
  void BlockInput(bool blocked);

  const TrayParts& parts;
  TraySlots slots;
  bool culling = false;
  bool scrollLocked = false;
  std::optional<Window> shownWindow;
  Tween scrollTween;
  std::vector<Tween> slides;
  Tween animationEnd;
};

}  // namespace tesselko
