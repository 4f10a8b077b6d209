#pragma once

#include "Tesselko.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "saves/SavedAppData.h"

namespace tesselko {

// The continue card: slides in with the puzzle that was last left unfinished, and away again after a while or when
// swiped to the right. A tap opens that puzzle. It is built hidden, at rest, and anchored to the right edge, so that
// the mirror image of its position lies off the screen.
class LastProgress : public Component, public PressListener {
public:
  // Shows nothing without such a puzzle, or without its picture.
  void TryShow();
  // Also drops a picture that is still on its way.
  void Hide();
  void SetProgress(int placedCount, int totalCount);

  void OnPointerDown(const PointerEvent& event) override { pointerDownPos = event.position; }
  void OnPointerUp(const PointerEvent& event) override;

  Handle<Text> progressText;
  Handle<RawImage> cover;

private:
  void Show();
  Routine CloseSelf(Seconds delay);
  void OnPictureClicked();

  // While the card is offered.
  std::optional<PlayedPuzzleData> data;
  std::optional<float> restX;
  Vec2 pointerDownPos;
};

}  // namespace tesselko
