/*
 * Derives a shadow from the piece's tilt in every Update: the amount of tilt sets the colour
 * through the tween, whose signal passes it to the Shadow, and its direction sets the distance. A
 * snap clears the colour and disables the component, which stops Update from bringing the shadow
 * back. A reset enables it again.
 */
#include "puzzle/effects/PuzzlePieceShadow.h"

namespace tesselko {
namespace {

// In degrees, each from -180 to 180.
Vec3 WorldAngles(const Node& node) {
  Vec3 angles;
  for (const Node* above = &node; above; above = above->Parent()) angles += above->LocalEulerAngles();
  // Wraps each sum into half a turn either way: 350 gives 180 - mod(-170, 360) = 180 - 190 = -10.
  return 180.0f - glm::mod(180.0f - angles, 360.0f);
}

}  // namespace

void PuzzlePieceShadow::Awake() {
  puzzlePiece = GetNode().Get<PuzzlePiece>();
  if (!puzzlePiece) SetEnabled(false);
  if (!IsEnabled()) return;

  shadowComponent = puzzlePiece->TargetRectTransform().Add<Shadow>();
  colorTween = GetNode().Add<ColorTween>(Color::Clear(), shadowColor);
  colorTween->OnColorUpdate.Connect(*shadowComponent, &Shadow::SetEffectColor);

  const auto rest = [this](PuzzlePiece&, PuzzlePieceEventOrigin) { Rest(); };
  puzzlePiece->OnSnappedToPuzzleBoard.Connect(*this, rest);
  puzzlePiece->OnSnappedToPuzzleCluster.Connect(*this, rest);
  puzzlePiece->OnPuzzlePieceReset.Connect(*this, [this](PuzzlePiece&) {
    colorTween->playbackDirection = PlaybackDirection::FORWARD;
    shadowComponent->SetEffectColor(Color::Clear());
    SetEnabled(true);
  });
}

void PuzzlePieceShadow::Update() {
  // A piece in a cluster is left as it is; the shadow here is for single pieces.
  if (!shadowComponent || puzzlePiece->Cluster()) return;
  if (GetNode().LocalEulerAngles() == Vec3{}) {
    shadowComponent->SetEffectDistance({});
    shadowComponent->SetEffectColor(Color::Clear());
    return;
  }

  const Vec2 tilt = Vec2{WorldAngles(GetNode())} / referenceMaxTiltAngle;
  const float turn = WorldAngles(puzzlePiece->RotationParent()).z * RadiansPerDegree;
  // Turns the tilt into a direction in the plane, along axes rotated by `turn`. With no turn, 30
  // degrees about x and a reference of 60 give a tilt of (0.5, 0) and so (0, -0.5), which is 5
  // units down at an offset of 10.
  const Vec2 away = tilt.y * Vec2{std::cos(turn), std::sin(turn)} - tilt.x * Vec2{-std::sin(turn), std::cos(turn)};
  const PuzzlePieceDirection direction = puzzlePiece->Direction();
  const bool liesSideways = direction == PuzzlePieceDirection::Right || direction == PuzzlePieceDirection::Left;

  // Only the colour is capped at full tilt. The distance goes on growing, to 15 at 90 degrees with
  // the default settings.
  colorTween->AtProgress(std::min(glm::length(tilt), 1.0f));
  shadowComponent->SetEffectDistance(away * (liesSideways ? -shadowOffset : shadowOffset));
}

void PuzzlePieceShadow::Rest() {
  shadowComponent->SetEffectColor(Color::Clear());
  SetEnabled(false);
}

}  // namespace tesselko
