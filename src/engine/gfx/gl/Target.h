#pragma once

#include "engine/core/Color.h"
#include "engine/gfx/Texture.h"

namespace engine::gl {

// A null target is the window.
Vec2Int SizeOfTarget(const TexturePtr& target);
// Makes the whole of `target` the place of the next draws, with blending off.
void BindTarget(const TexturePtr& target);
void ClearBoundTarget(Color color);
// Says that what the bound target holds is not needed any more: every pixel is about to be drawn over.
void DiscardBoundTarget(const TexturePtr& target);

}  // namespace engine::gl
