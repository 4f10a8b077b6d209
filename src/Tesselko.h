#pragma once

namespace engine {}

// The game speaks the engine's names unqualified.
namespace tesselko {
using namespace engine;
}
