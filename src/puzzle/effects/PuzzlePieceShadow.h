#pragma once

#include "engine/ui/Shadow.h"
#include "framework/tween/ColorTween.h"
#include "puzzle/board/PuzzlePiece.h"

namespace tesselko {

// Gives the single piece on its node a shadow that grows with the piece's tilt. It rests from the moment the piece
// snaps until it is reset. Disabled when it wakes, it stays so.
class PuzzlePieceShadow : public Component {
public:
  // At full tilt. Set them before it wakes.
  float shadowOffset = 10;
  Color shadowColor = Color::Black();
  float referenceMaxTiltAngle = 60;

protected:
  void Awake() override;
  void Update() override;

private:
  void Rest();

  Handle<PuzzlePiece> puzzlePiece;
  Handle<Shadow> shadowComponent;
  Handle<ColorTween> colorTween;
};

}  // namespace tesselko
