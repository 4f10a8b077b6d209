/*
 * Plays the effects page of the showcase scene through a scripted player and checks the lean of a
 * dragged piece, the shadow under a cluster and the ripple after a snap. The steps build on each
 * other, as every drag starts from where the last one left the pieces.
 */
#include "app/Launch.h"
#include "player/ScriptedPlayer.h"
#include "puzzle/effects/BaseClusterShadowEffect.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class EffectsPageTest : public HostTest {
protected:
  void OnLaunch() override { Launch({.scene = "showcase"}); }
};

TEST_F(EffectsPageTest, APieceLeansAClusterCastsAShadowAndASnapRipples) {
  log.Allow("Native touch relay disabled");
  Tap("Chips/Effects");
  Tap("StartEffects");
  ASSERT_TRUE(RunUntil(ScriptedPlayer::FindPuzzle));
  RunFor(0.5);
  const Puzzle& puzzle = *ScriptedPlayer::FindPuzzle();
  ScriptedPlayer player{Host()};
  const auto cell = [&](int x, int y) { return puzzle.GetPiecesPositionByIndexPos(x, y); };

  PuzzlePiece& first = *puzzle.PieceOf({1, 0});
  ASSERT_TRUE(player.Grab(first));
  player.Steer(first, cell(0, 3));
  // A sideways move; the lean is measured before the release, while the piece is still held.
  player.Steer(first, cell(2, 3));
  EXPECT_GT(glm::length(first.GetNode().LocalEulerAngles()), 0.5f);
  Shot("effects-lean");
  player.Release();

  // The first piece rests in cell (2, 3), so its right-hand neighbour fits at (3, 3) and the two
  // form a cluster.
  ASSERT_TRUE(player.Carry(*puzzle.PieceOf({2, 0}), cell(3, 3)));
  RunFor(0.5);
  ASSERT_TRUE(player.Grab(first));
  player.Steer(first, cell(2, 4));
  RunFor(0.5);
  Shot("effects-cluster");
  const Handle shadow{AwaitNode("EffectsGame").GetInChildren<BaseClusterShadowEffect>()};
  EXPECT_GT(shadow->GetNode().Get<RawImage>()->Alpha(), 0);
  player.Release();

  ASSERT_TRUE(player.CarryHome(first));
  RunFor(1);
  // Once the cluster is home, its shadow object is gone, not just transparent.
  EXPECT_FALSE(shadow);
  ASSERT_TRUE(player.Grab(*puzzle.PieceOf({0, 0})));
  player.Steer(*puzzle.PieceOf({0, 0}), cell(0, 0));
  player.Release();
  // The ripple must reach a piece two cells from the one just placed, seen as a brief dip in its
  // scale.
  EXPECT_TRUE(RunUntil([&] { return puzzle.PieceOf({2, 0})->RotationParent().LocalScale().x < 0.95f; }, 1));

  Tap("Header/Back");
  RunFor(0.5);
  EXPECT_EQ(FindActive("EffectsGame"), nullptr);
}

}  // namespace
}  // namespace tesselko
