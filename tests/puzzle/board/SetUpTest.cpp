/*
 * Covers what the board does from Initialize until play can start: pooling pieces, cancelling a
 * set-up, fitting the layout, drawing the piece masks and dealing by game type. It also tries the
 * region view and the ripple animation on a finished board. Tests set whatever the set-up reads,
 * then call Begin, and look at piece states, layout or pixels read back from the graphics device.
 */
#include "BoardTest.h"
#include "engine/core/Screen.h"
#include "engine/gfx/Graphics.h"
#include "framework/tween/ScaleTween.h"
#include "puzzle/effects/PuzzlePieceAnimation.h"
#include "saves/GameState.h"
#include "saves/Settings.h"
#include "saves/SettingsGameManager.h"

namespace tesselko {
namespace {

using enum PuzzlePieceState;
using testing::ElementsAre;

class BoardSetUp : public BoardTest {
protected:
  // The type and the number of missing pieces are set before Begin, because the deal happens
  // during the set-up.
  void BeginGame(GameType type, int missingPieces = 0) {
    GameState::SetCurrentGameType(type);
    puzzle->missingPieces = missingPieces;
    Begin(4);
  }

  // The table is magenta and the picture green, so red shows how much of the table shines through.
  void ExpectWholePicture() {
    for (PuzzlePiece* piece : puzzle->PuzzlePieces()) Place(piece->Location());
    const Bitmap shot = Host().Screenshot();
    // Two pixels are left out at each side, so the soft rim of the board is not taken for a hole
    // or a seam.
    const Vec2Int min = Screen::FromWorld(puzzle->PuzzleBoardWorldRect().Min()) + 2.0f;
    const Vec2Int max = Screen::FromWorld(puzzle->PuzzleBoardWorldRect().Max()) - 2.0f;
    int holes = 0;
    int seams = 0;
    for (int y = min.y; y < max.y; ++y) {
      for (int x = min.x; x < max.x; ++x) {
        // Screen y counts from the bottom and bitmap rows from the top, so in a shot 100 pixels
        // high, y 0 reads row 99.
        const Color color = shot.At({x, shot.size.y - 1 - y});
        // The picture's green is about 0.75. In a plain blend red overtakes green once roughly 43%
        // of the table shows through.
        holes += color.r > color.g;
        seams += color.g < 0.55f;
      }
    }
    const int pixels = (max.x - min.x) * (max.y - min.y);
    EXPECT_EQ(holes, 0);
    // Seams must be visible but thin: more than 0.5% and less than 20% of the pixels. The limit on
    // draw calls holds the pieces to being drawn together, not one by one.
    EXPECT_GT(seams, pixels / 200);
    EXPECT_LT(seams, pixels / 5);
    EXPECT_LE(Graphics::Stats().drawCalls, 3);
  }
};

TEST_F(BoardSetUp, PiecesArePooledAndComeBackFresh) {
  int created = 0;
  std::vector<bool> reinitialized;
  puzzle->OnPuzzlePieceCreated.Connect(listener, [&](PuzzlePiece&) { ++created; });
  puzzle->OnPuzzleInitialized.Connect(listener, [&](bool again) { reinitialized.push_back(again); });

  Begin(4);
  EXPECT_EQ(created, 16);
  // The board is square and the picture 64 by 36, so the middle 36 / 64 = 0.5625 of its width is
  // used, starting at (1 - 0.5625) / 2 = 0.21875.
  EXPECT_EQ(puzzle->PuzzleTextureRect(), (Rect{0.21875f, 0, 0.5625f, 1}));
  // IsCorner holds for the whole border, not just the four corners: 4 * 4 less the 2 * 2 inside is
  // 12.
  EXPECT_EQ(std::ranges::count_if(puzzle->PuzzlePieces(), &PuzzlePiece::IsCorner), 12);
  EXPECT_EQ(Piece({3, 1}).IndexX(), 3);

  // Cleared in the middle of a snap, and with a cluster in its proxy.
  Lay({1, 1}, {0.5f, 0.5f});
  ASSERT_TRUE(Drop({2, 1}, {0.5f, 0.5f}));
  Piece({1, 1}).Cluster()->CreateClusterWrapper();
  ASSERT_TRUE(Drop({0, 0}, {0.1f, 0}));
  // A board of nine has no use for this piece, so it must wait in the pool, switched off.
  const Handle<PuzzlePiece> spare = Piece({3, 3});
  Begin(3);
  EXPECT_EQ(Count(Tray), 9);
  EXPECT_TRUE(puzzle->Clusters().empty());
  EXPECT_FALSE(spare->GetNode().IsActiveSelf());
  // Reused pieces must have lost the traces of the last game: the wrapper as parent, the touch
  // area switched off by the snap, and a material of their own.
  for (const PuzzlePiece* piece : puzzle->PuzzlePieces()) {
    EXPECT_EQ(piece->GetNode().Parent(), &puzzle->GetNode());
    EXPECT_TRUE(piece->touchArea->RaycastTarget());
    EXPECT_EQ(piece->RenderTarget().GetMaterial(), Piece({0, 0}).GetOriginalMaterial());
  }

  Begin(5);
  // The pool holds 16 pieces, so 25 need just nine new ones.
  EXPECT_EQ(created, 25);
  EXPECT_THAT(reinitialized, ElementsAre(false, true, true));
}

TEST_F(BoardSetUp, ASetUpUnderWayCanBeReplacedOrCleared) {
  int finished = 0;
  puzzle->OnPuzzleInitialized.Connect(listener, [&](bool) { ++finished; });
  // Not waited for, so the next Begin replaces this set-up while it is under way. Only the second
  // may report that it finished.
  puzzle->Initialize(Cut(20), picture, nullptr, CellSize);
  Begin(3);
  EXPECT_EQ(puzzle->PuzzlePieces().size(), 9u);

  const std::size_t bytesInUse = Graphics::Stats().textureBytes;
  puzzle->Initialize(Cut(20), picture, nullptr, CellSize);
  puzzle->Clear();
  // Gives leftover work of the cancelled set-up time to show itself. The count staying at 1 proves
  // that there was none, and the fall in texture memory that the masks were let go.
  RunFor(1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(puzzle->PuzzlePieces().empty());
  EXPECT_LT(Graphics::Stats().textureBytes, bytesInUse / 10);
}

// The insets are set before the relaunch, and the second Begin is needed for the board to take up
// the double-row setting.
TEST_F(BoardSetUp, TheBoardMakesRoomForTheTrayAndTheNotch) {
  picture = nullptr;
  options.unsafeInsets.top = 60;
  Relaunch();
  puzzle->scrollRect = view->Parent()->AddChild("Scroll").Stretch();
  Begin(2);
  EXPECT_EQ(puzzle->scrollRect->OffsetMin().y, 464);

  SettingsGameManager::Instance().SetIsDoubleRow(true);
  Begin(2);
  EXPECT_EQ(puzzle->scrollRect->OffsetMin().y, 704);
  // The 200 units the centre already keeps free at the top, plus 60 for the notch.
  EXPECT_EQ(puzzle->puzzleCenterPoint->OffsetMax().y, -260);
  // Compared in world space, since the container sits in a view scaled to 0.8 and the centre does
  // not.
  EXPECT_THAT(puzzle->puzzlePieceContainer->WorldRect().Min(), IsNear(puzzle->puzzleCenterPoint->WorldRect().Min()));
  EXPECT_THAT(puzzle->puzzlePieceContainer->WorldRect().Max(), IsNear(puzzle->puzzleCenterPoint->WorldRect().Max()));
}

TEST_F(BoardSetUp, PlacedPiecesShowSeamsButNeverTheTable) {
  Begin(3);
  for (const float zoom : {0.35f, 1.0f, 2.1f}) {
    SCOPED_TRACE(zoom);
    view->SetLocalScale(zoom);
    ExpectWholePicture();
  }
}

TEST_F(BoardSetUp, AnAtlasOfSeveralTilesGivesEachPieceItsOwnMask) {
  // The outlines of each piece must be worked out before the masks are made from the job. The last
  // argument is the margin round a cell, in cells.
  PuzzleMeshDataJob job(std::make_shared<PuzzleData>(Cut(3)), 16, 0.25f);
  for (int index = 0; index < job.PieceCount(); ++index) job.Execute(index);
  // A texture of 130 pixels holds two cells of 60, so three columns split into tiles of two and
  // one. Piece {2, 1} falls in the narrow tile, hence 60 by 120 pixels.
  const PieceMasks masks(job, {3, 3}, {.maxMaskTextureSize = {130, 130}, .pixelResolution = 60}, 0.025f);

  const PieceMasks::Cutout cutout = masks.CutoutOf({2, 1}, job.GetMaskRect(5));
  const Bitmap mask = cutout.material->GetTexture("_MaskTex")->ReadPixels();
  EXPECT_EQ(mask.size, Vec2Int(60, 120));
  // With a margin of 0.25 on both sides a cell spans 1.5, and its right edge is at 1.25. This
  // piece ends there, being on the border, so pixel 30 is inside it and pixel 57, at 0.95 of the
  // width, is not.
  EXPECT_NEAR(cutout.maskRect.XMax(), 1.25f / 1.5f, 1e-4f);
  EXPECT_GT(cutout.maskRect.y, 0.5f);
  EXPECT_EQ(mask.At({30, 30}).r, 1);
  EXPECT_EQ(mask.At({57, 30}).r, 0);
}

// The masks are drawn in bands about the outlines, and must come out as if every pixel had been drawn in full.
TEST_F(BoardSetUp, MasksAreAsIfBlurredAndBevelledEverywhere) {
  // More rows than are drawn at a time.
  constexpr int Side = 5;
  constexpr int Resolution = 336;
  constexpr float EffectSize = 0.025f;
  PuzzleMeshDataJob job(std::make_shared<PuzzleData>(Cut(Side)), Settings::PuzzleSettings::PointsPerEdge, 0.25f);
  for (int index = 0; index < job.PieceCount(); ++index) job.Execute(index);
  constexpr MaskQuality Quality{.maxMaskTextureSize = {8192, 8192}, .pixelResolution = Resolution};
  // The textures are prepared first so that their memory can be measured before the masks use
  // them.
  PieceMasks::Prepare(Vec2Int(Side), Quality);
  const std::size_t preparedBytes = Graphics::Stats().textureBytes;
  const PieceMasks masks(job, Vec2Int(Side), Quality, EffectSize);
  // Made of the prepared textures, of which it gave back the one it drew each row in.
  EXPECT_LT(Graphics::Stats().textureBytes, preparedBytes);
  const MaterialPtr material = masks.CutoutOf({0, 0}, job.GetMaskRect(0)).material;
  const TexturePtr mask = material->GetTexture("_MaskTex");
  const TexturePtr effectMap = material->GetTexture("_EffectTex");

  Mesh outlines;
  // Shifts each outline to its own cell, so that one draw fills the whole reference atlas.
  for (int index = 0; index < job.PieceCount(); ++index)
    outlines.Append(job.GetOutline(index), job.GetCellOrigin(index));
  const TexturePtr sharp = Texture::Create(mask->Size(), PixelFormat::R8);
  const MaterialPtr white = Material::Create("Unlit/Color");
  white->SetColor("_Color", Color::White());
  Graphics::Clear(sharp, Color::Clear());
  Graphics::DrawMesh(sharp, Rect::FromMinSize({}, job.MeshSize()), outlines, *white);
  const TexturePtr blurred = Texture::Create(mask->Size(), PixelFormat::R8);
  const MaterialPtr blur = Material::Create("Tesselko/Blur");
  // The shader takes the radius as a share of the texture, so the size in cells is scaled by one
  // cell's pixels over the atlas width. The atlas is square, which lets both directions use the
  // same value.
  const float radius = Settings::PuzzleSettings::BlurMaskSize * Resolution / static_cast<float>(mask->Width());
  blur->SetFloat("_BlurX", radius);
  blur->SetFloat("_BlurY", radius);
  Graphics::Blit(sharp, blurred, blur.get());
  const TexturePtr bevelled = Texture::Create(effectMap->Size(), PixelFormat::Rg8);
  const MaterialPtr bevel = Material::Create("Tesselko/Effect");
  bevel->SetTexture("_MaskTex", mask);
  // From a share of a cell to a share of the atlas: 0.025 / 5 = 0.005.
  bevel->SetFloat("_EffectSize", EffectSize / Side);
  // The reference bevel starts from the finished mask, not from the blurred reference. That is why
  // it must match exactly, while the mask itself may differ by 2.
  Graphics::Blit(mask, bevelled, bevel.get());

  const auto largestDifference = [](const Bitmap& made, const Bitmap& expected) {
    int largest = 0;
    for (std::size_t at = 0; at < made.pixels.size(); ++at) {
      largest = std::max(largest, std::abs(made.pixels[at] - expected.pixels[at]));
    }
    return largest;
  };
  const Bitmap madeMask = mask->ReadPixels();
  EXPECT_LE(largestDifference(madeMask, blurred->ReadPixels()), 2);
  EXPECT_EQ(largestDifference(effectMap->ReadPixels(), bevelled->ReadPixels()), 0);
  // Both have edges to compare.
  EXPECT_EQ(madeMask.At(Vec2Int(Resolution / 2)).r, 1);
  EXPECT_EQ(madeMask.At({2, 2}).r, 0);
}

TEST_F(BoardSetUp, FinalTouchLeavesOnlyTheMissingPieces) {
  // The last pair asks for more than there are: 99 is cut down to the 16 pieces of the board.
  for (const auto [missing, inTray] : {std::pair{5, 5}, {0, 0}, {99, 16}}) {
    BeginGame(GameType::FinalTouch, missing);
    EXPECT_EQ(Count(Tray), inTray);
    EXPECT_EQ(Count(Board), 16 - inTray);
  }
}

TEST_F(BoardSetUp, PieceHunterHidesPiecesOnTopOfPlacedOnes) {
  BeginGame(GameType::PieceHunter, 4);
  EXPECT_EQ(Count(Board), 12);
  ASSERT_EQ(Count(Overlay), 4);
  for (const PuzzlePiece* piece : puzzle->GetNoConnectPiecesOnBorad()) {
    const Vec2 offset = Offset(piece->Location());
    // A hidden piece lies a whole number of cells from its own, exactly over a placed piece and
    // above it in drawing order.
    EXPECT_THAT(offset, IsNear(glm::round(offset)));
    const PuzzlePiece& under = Piece(piece->Location() + Vec2Int(glm::round(offset)));
    EXPECT_EQ(under.State(), Board);
    EXPECT_GT(piece->GetNode().SiblingIndex(), under.GetNode().SiblingIndex());
  }
}

TEST_F(BoardSetUp, BlockFitDealsEachBlockIntoOneTraySlot) {
  BeginGame(GameType::BlockFit);
  EXPECT_EQ(Count(Tray), 16);
  // One child for each cluster means that a block takes a single slot and no piece lies in the
  // tray by itself.
  ASSERT_EQ(puzzle->trayPiecesParent->ChildCount(), std::ssize(puzzle->Clusters()));
  for (const auto& cluster : puzzle->Clusters()) {
    EXPECT_EQ(cluster->Wrapper()->LocalScale(), Vec2(1));
    const PuzzlePiece& first = *cluster->PuzzlePieces().front();
    for (const PuzzlePiece* piece : cluster->PuzzlePieces()) {
      // Inside the wrapper the pieces keep the spacing of the finished picture: two cells apart in
      // the cut are 300 units apart here.
      const Vec2 apart = piece->GetNode().LocalPosition() - first.GetNode().LocalPosition();
      EXPECT_THAT(apart / CellSize, IsNear(piece->Location() - first.Location()));
    }
  }
}

// Region 0 of four is the top left, columns 0 to 1 and rows 2 to 3. Piece {2, 2} lies outside it
// but stays visible through its cluster with {1, 2}. The loose {2, 1} is hidden, and {3, 3}, still
// in the tray, is left alone.
TEST_F(BoardSetUp, RegionModeShowsOneBlockAndThePiecesThatBelongToIt) {
  Begin(4);
  for (PuzzlePiece* piece : puzzle->PuzzlePieces()) piece->GetNode().SetLocalPosition({0, -2000});
  Lay({1, 2}, {0.5f, -3.5f});
  ASSERT_TRUE(Drop({2, 2}, {0.5f, -3.5f}));
  Lay({2, 1}, {3, 3});
  for (const Vec2Int& cell : {Vec2Int{2, 0}, {3, 0}, {3, 1}}) Place(cell);

  puzzle->SetRegionBackgroundPreview(4, 0);
  EXPECT_TRUE(Piece({2, 2}).GetNode().IsActiveSelf());
  EXPECT_FALSE(Piece({2, 1}).GetNode().IsActiveSelf());
  EXPECT_TRUE(Piece({3, 3}).GetNode().IsActiveSelf());
  const Bitmap silhouette = AwaitNode("RegionBackgroundImage").Get<RawImage>()->GetTexture()->ReadPixels();
  EXPECT_EQ(silhouette.size, Vec2Int(1024));
  // The first sample lies in the top left quarter, which the region fills, and the second in the
  // bottom left.
  EXPECT_EQ(silhouette.At({128, 128}).a, 1);
  EXPECT_EQ(silhouette.At({128, 896}).a, 0);

  // Region 3 has its three border pieces placed but not the inner {2, 1}. Its edges therefore
  // count as done while the region does not, until that piece is placed and the search moves on to
  // region 2.
  EXPECT_TRUE(puzzle->AreAllEdgePiecesInRegionOnBoard(4, 3));
  EXPECT_EQ(puzzle->GetNextIncompleteRegionClockwise(4, 1), 3);
  puzzle->ClearRegionMode();
  EXPECT_TRUE(Piece({2, 1}).GetNode().IsActiveSelf());
  Place({2, 1});
  EXPECT_EQ(puzzle->GetNextIncompleteRegionClockwise(4, 1), 2);
}

TEST_F(BoardSetUp, ARippleReachesNearPiecesFirstAndStopsAtItsRadius) {
  puzzle->startAssembled = true;
  Begin(4);
  const auto animate = [this](Vec2Int cell) -> TweenBase& {
    Node& node = Piece(cell).GetNode();
    auto& tween = node.Add<ScaleTween>();
    tween.playbackTime = 5;
    node.Add<PuzzlePieceAnimation>().animations = {&tween};
    return tween;
  };
  const TweenBase& near = animate({1, 0});
  const TweenBase& far = animate({2, 0});
  const TweenBase& beyond = animate({3, 0});

  // The ripple reaches 2.5 cells at 2 cells a second. The piece two cells away starts half a
  // second after its neighbour, which is 0.1 of a tween lasting 5 seconds, and the one three cells
  // away never starts.
  puzzle->StartRoutine(puzzle->CirclePiecesAnimationRoutine(puzzle->LocalCellCenter({0, 0}), puzzle->PuzzlePieces(),
                                                            PuzzlePieceAnimationType::SnappedToBoardAnimation, 2.5f,
                                                            2));
  RunFor(2);
  EXPECT_NEAR(near.Value() - far.Value(), 0.1f, 0.01f);
  EXPECT_FALSE(beyond.IsPlaying());
}

}  // namespace
}  // namespace tesselko
