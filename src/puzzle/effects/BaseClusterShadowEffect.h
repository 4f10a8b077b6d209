#pragma once

#include "engine/ui/RawImage.h"
#include "puzzle/board/Puzzle.h"

namespace tesselko {

// The silhouette of one cluster, gathered piece by piece in a texture that the RawImage on its node shows. The node's
// pivot is the cluster's bottom left corner. A subclass decides when it is seen.
class BaseClusterShadowEffect : public Component {
public:
  Handle<Puzzle> PuzzleView;
  Handle<PuzzlePieceCluster> AssignedCluster;

  // The piece has joined AssignedCluster.
  void AddShadowForPuzzlePiece(const PuzzlePiece& piece);
  // What the texture covers, in cells of the board.
  const Rect& CurrentTextureRect() const { return currentTextureRect; }

  virtual void OnClusterDrag(PuzzlePiece& target) = 0;
  virtual void OnClusterDrop() = 0;
  virtual void Clear();

protected:
  void Awake() override;
  void OnDestroy() override { Clear(); }

private:
  Handle<RawImage> rawImage;
  MaterialPtr textureRewriteMaterial;
  TexturePtr renderTexture;
  Rect currentTextureRect;
};

}  // namespace tesselko
