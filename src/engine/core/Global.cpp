#include "engine/core/Global.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> destroyers;
  return destroyers;
}

}  // namespace

void detail::AtGlobalsReset(void (*destroy)()) {
  Destroyers().push_back(destroy);
}

void ResetGlobals() {
  // A destructor may use a Global that has already gone and so bring it back; it then goes next.
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace engine
