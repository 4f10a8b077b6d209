/*
 * Maps each kind of object to the OpenGL calls that create and delete it, which keeps the OpenGL
 * header out of Object.h. Both directions need a current context.
 */
#include "engine/gfx/gl/Object.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
  GLuint name = 0;
  generate(1, &name);
  return name;
}

}  // namespace

unsigned Create(Kind kind) {
  switch (kind) {
    case Kind::Texture:
      return Generate(glGenTextures);
    case Kind::Framebuffer:
      return Generate(glGenFramebuffers);
    case Kind::Buffer:
      return Generate(glGenBuffers);
    case Kind::VertexArray:
      return Generate(glGenVertexArrays);
    case Kind::Program:
      return glCreateProgram();
    case Kind::VertexShader:
      return glCreateShader(GL_VERTEX_SHADER);
    case Kind::FragmentShader:
      return glCreateShader(GL_FRAGMENT_SHADER);
  }
  // Reached only by a value outside the enumeration. Object treats 0 as owning nothing.
  return 0;
}

void Destroy(Kind kind, unsigned name) {
  switch (kind) {
    case Kind::Texture:
      return glDeleteTextures(1, &name);
    case Kind::Framebuffer:
      return glDeleteFramebuffers(1, &name);
    case Kind::Buffer:
      return glDeleteBuffers(1, &name);
    case Kind::VertexArray:
      return glDeleteVertexArrays(1, &name);
    case Kind::Program:
      return glDeleteProgram(name);
    case Kind::VertexShader:
    // A shader still attached to a program is only marked here, and the driver frees it once the
    // program lets go of it.
    case Kind::FragmentShader:
      return glDeleteShader(name);
  }
}

}  // namespace engine::gl
