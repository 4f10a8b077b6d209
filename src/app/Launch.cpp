#include "app/Launch.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Tesselko.h"
#include "engine/scene/Scenes.h"

namespace tesselko {
namespace {

void RegisterScenes() {}

}  // namespace

void Launch(const GameOptions& options) {
  RegisterScenes();
  if (!Scenes::IsRegistered(options.scene)) {
    throw std::runtime_error{fmt::format("There is no scene '{}'. Choose from: {}", options.scene,
                                         fmt::join(Scenes::RegisteredNames(), ", "))};
  }
  Scenes::Load(options.scene);
}

}  // namespace tesselko
