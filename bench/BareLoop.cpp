#include "BareLoop.h"

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/gl/Shader.h"
#include "engine/ui/Canvas.h"
#include "puzzle/board/Puzzle.h"
#include "support/Hand.h"

namespace tesselko::bench {

BareLoop::BareLoop(const GamePanel& screen)
    : target(Texture::Create(Screen::Metrics().size)),
      table(FindActive("Table/Picture")->Get<Image>()->MainTexture()),
      picture(screen.puzzle->PuzzleTexture()) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (PuzzlePiece* piece : screen.puzzle->PuzzlePieces()) {
    RawImage& image = piece->RenderTarget();
    if (!pieceMaterial) pieceMaterial = image.GetMaterial();
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    for (Vertex vertex : image.Quads({})) {
      vertex.position = image.GetNode().LocalToWorld().MapPoint(vertex.position);
      vertices.push_back(vertex);
    }
  }
  geometry.SetVertices(vertices);
  geometry.SetIndices(indices);
  indexCount = indices.size();
  lastVertex = vertices.size() - 1;
}

void BareLoop::Draw() const {
  Graphics::Blit(table, target);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  pieceMaterial->GetShader().Use(Screen::WorldRect(), pieceMaterial.get(), picture.get());
  geometry.Draw(0, indexCount, 0, lastVertex);
}

}  // namespace tesselko::bench
