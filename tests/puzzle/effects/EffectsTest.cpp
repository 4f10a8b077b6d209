/*
 * Checks the shadows of lifted pieces: the one a tilted piece casts, and the one drawn beneath a
 * dragged cluster. Both follow the piece or cluster through its life, so the tests also snap
 * pieces to the board and look at what remains of the effect.
 */
#include "puzzle/effects/ClustersShadowEffectHandler.h"
#include "puzzle/effects/PuzzlePieceDragTilt.h"
#include "puzzle/effects/PuzzlePieceShadow.h"
#include "puzzle/tray/PlayAreaTest.h"

namespace tesselko {
namespace {

using EffectsTest = PlayAreaTest;

TEST_F(EffectsTest, ATiltedPieceCastsAShadowUntilItSnapsAndAgainInTheNextPuzzle) {
  Begin();
  PuzzlePiece& piece = InTray(0);
  Node& node = piece.GetNode();
  const auto& effect = node.Add<PuzzlePieceShadow>();
  const auto& tilt = node.Add<PuzzlePieceDragTilt>();
  const Shadow& shadow = *piece.TargetRectTransform().Get<Shadow>();

  // The same tilt as 30 degrees, written as -330, so the effect has to bring the angle into range
  // before using it.
  node.SetLocalEulerAngles({30 - 360, 0, 0});
  RunFrames();
  EXPECT_THAT(shadow.EffectDistance(), IsNear({0, -5}));
  EXPECT_FLOAT_EQ(shadow.EffectColor().a, 0.5f);
  EXPECT_EQ(piece.RenderTarget().GetColor(), Color::White());

  piece.SnapToBoard(PuzzlePieceEventOrigin::SaveFile, /*needAnim=*/false);
  EXPECT_EQ(node.LocalEulerAngles(), Vec3{});
  EXPECT_EQ(shadow.EffectColor().a, 0);
  EXPECT_FALSE(effect.IsEnabled() || tilt.IsEnabled());
  // The pieces are reused for the next puzzle, so the same two components must be switched on
  // again.
  Begin();
  EXPECT_TRUE(effect.IsEnabled() && tilt.IsEnabled());
}

TEST_F(EffectsTest, AClustersShadowGrowsWithItLiesUnderItAndGoesWithIt) {
  auto& handler = area.root->Add<ClustersShadowEffectHandler>();
  handler.PuzzleView = puzzle;
  // Connected before Begin, so that the handler hears of the pieces as they are created.
  puzzle->OnPuzzlePieceCreated.Connect(handler, &ClustersShadowEffectHandler::OnPuzzlePieceCreated);
  puzzle->OnClusterRemoved.Connect(handler, &ClustersShadowEffectHandler::OnClusterRemoved);
  Begin();
  // Lay takes a place on the board here, not an offset. The three pieces share one shift and form
  // an L.
  for (const Vec2Int& cell : Cells{{1, 0}, {2, 0}, {1, 1}}) Lay(cell, Vec2(cell) + Vec2{0.5f, 2.5f});

  PuzzlePiece& lowest = *puzzle->Clusters().at(0)->PuzzlePieces().front();
  const Handle<BaseClusterShadowEffect> effect = handler.EffectOf(lowest.Cluster());
  effect->OnClusterDrag(lowest);
  Settle();
  Shot("cluster-shadow");

  const auto& image = *effect->GetNode().Get<RawImage>();
  Bitmap silhouette = image.GetTexture()->ReadPixels();
  const Rect covered = effect->CurrentTextureRect();
  const auto isShadowAt = [&](Vec2 cell) {
    const Vec2 share = (cell + 0.5f - covered.Min()) / covered.Size();
    // Bitmap rows run from the top, so a share of 0.25 in height is read three quarters of the way
    // down.
    return silhouette.At(Vec2Int{Vec2{share.x, 1 - share.y} * Vec2{silhouette.size}}).r > 0.5f;
  };
  EXPECT_TRUE(isShadowAt({1, 0}) && isShadowAt({2, 0}) && isShadowAt({1, 1}));
  // The empty corner of the L: the shadow follows the pieces, not the rectangle round them.
  EXPECT_FALSE(isShadowAt({2, 1}));
  EXPECT_GT(image.Alpha(), 0);
  EXPECT_THAT(effect->GetNode().Position(), IsNear(lowest.Cluster()->Min(), 0.15f));

  effect->OnClusterDrop();
  Settle();
  EXPECT_EQ(image.Alpha(), 0);
  // On its own cell the border piece snaps and takes the cluster onto the board. The effect goes
  // with the cluster, which empties the handle.
  Lay({1, 0}, {1, 0});
  EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace tesselko
