#pragma once

#include "engine/gfx/gl/Geometry.h"
#include "screens/game/GamePanel.h"

namespace tesselko::bench {

// The least that shows a game: its table and its pieces where they lie now, in two draw calls from a buffer that is
// filled once. No scene, no clearing, no tray and no tools.
class BareLoop {
public:
  explicit BareLoop(const GamePanel& screen);

  void Draw() const;

private:
  TexturePtr target;
  TexturePtr table;
  TexturePtr picture;
  MaterialPtr pieceMaterial;
  gl::Geometry geometry;
  std::size_t indexCount = 0;
  std::uint32_t lastVertex = 0;
};

}  // namespace tesselko::bench
