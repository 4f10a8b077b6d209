/*
 * Builds the error for an empty handle outside the template, naming the handle's type.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace engine {

void detail::ThrowEmptyHandle(const std::type_info& handle) {
  throw std::logic_error("Use of an empty " + TypeName(handle));
}

}  // namespace engine
