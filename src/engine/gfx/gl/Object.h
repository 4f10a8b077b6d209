/*
 * Ties an OpenGL object to the lifetime of a C++ value, which can be moved but not copied.
 */
#pragma once

#include <utility>

namespace engine::gl {

enum class Kind { Texture, Framebuffer, Buffer, VertexArray, Program, VertexShader, FragmentShader };

unsigned Create(Kind kind);
void Destroy(Kind kind, unsigned name);

// Owns one OpenGL object.
template <Kind ObjectKind>
class Object {
public:
  Object() : name(Create(ObjectKind)) {}
  Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
  // `other` leaves with the old name and destroys it on return.
  Object& operator=(Object other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~Object() {
    if (name != 0) Destroy(ObjectKind, name);
  }

  unsigned Name() const { return name; }

private:
  unsigned name;
};

}  // namespace engine::gl
