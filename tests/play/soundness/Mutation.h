#pragma once

#include <string>

#include "Tesselko.h"
#include "engine/core/Random.h"

namespace tesselko {

// A damaged copy of a file or an answer. JSON mostly stays well-formed and gets wrong values, which reach further into
// the game than a parse error does; anything else is cut short or has bytes changed.
std::string Mutate(std::string content, Random& random);

}  // namespace tesselko
