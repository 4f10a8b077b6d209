#pragma once

#include "puzzle/board/PuzzlePiece.h"
#include "screens/game/PlayEffectData.h"

namespace tesselko {

// Answers the player's moves with sound, vibration, sparkles and praise, and reports them. The effects that belong to
// no piece appear under its own node.
class SnapFeedback : public Component {
public:
  // The player has placed the last piece.
  Signal<> onLastPiecePlaced;

  // How far up the board a burst of confetti starts.
  float greatEffectBoardHeightRatio = 0.435f;

  explicit SnapFeedback(Puzzle& puzzle) : puzzle(puzzle) {}

  void PlayCompletionFireworks();

protected:
  void Awake() override;

private:
  void Watch(PuzzlePiece& piece);
  void OnPuzzleSnapConfirmed(PuzzlePiece& piece, bool snappedToBoard);
  Routine PlayStarEffect(Handle<PuzzlePiece> piece, bool snappedToBoard);
  void ReportSnap(const PuzzlePiece& piece, const std::string& snapPosition) const;
  void Encourage();
  Vec2 GetGreatEffectLocalPosition(Vec2 boardFraction) const;

  Handle<Puzzle> puzzle;
  PlayEffectData playEffectData;
};

}  // namespace tesselko
