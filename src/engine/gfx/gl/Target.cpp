/*
 * Directs drawing to a texture or, for a null target, to the screen, and clears or discards what
 * is bound.
 */
#include "engine/gfx/gl/Target.h"

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"

namespace engine::gl {

Vec2Int SizeOfTarget(const TexturePtr& target) {
  return target ? target->Size() : Screen::Metrics().size;
}

void BindTarget(const TexturePtr& target) {
  if (target) {
    target->BindAsTarget();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
  }
  // A clear obeys the scissor rectangle, so it is switched off first.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_DITHER);
}

void ClearBoundTarget(Color color) {
  // Targets hold premultiplied colour: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void DiscardBoundTarget(const TexturePtr& target) {
  // The screen's own framebuffer names its colour buffer differently. `target` must be the one now
  // bound.
  const GLenum colour = target ? GL_COLOR_ATTACHMENT0 : GL_COLOR;
  glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &colour);
}

}  // namespace engine::gl
