#pragma once

#include <vector>

#include "cutter/PuzzleMeshDataJob.h"
#include "engine/ui/RawImage.h"
#include "puzzle/board/Region.h"

namespace tesselko {

// The flat silhouette of one region's pieces, shown on the empty board.
class RegionBackground {
public:
  struct Look {
    // Its alpha is not used.
    Color color;
    int textureWidth = 0;
    // Samples to a pixel. Any number above 1 draws with four.
    int antiAliasing = 1;
  };

  // Keeps the outlines of a finished job, which the board frees after its set-up.
  void CacheRegionPreviewMeshData(const PuzzleMeshDataJob& job, Vec2Int cells);
  // Shows it over the whole of `frame`'s parent, directly above `frame`. Does nothing without outlines.
  void Show(const Region& region, const Look& look, Node& frame);
  // Frees the texture.
  void ClearRegionBackgroundPreview();

private:
  void EnsureRegionBackgroundLayer(Node& board);
  Mesh CreateRegionBackgroundMesh(const Region& region) const;
  TexturePtr Draw(const Region& region, const Look& look) const;

  Vec2Int boardCells;
  std::vector<Mesh> outlines;
  Handle<RawImage> image;
};

}  // namespace tesselko
