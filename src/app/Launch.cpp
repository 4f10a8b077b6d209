#include "app/Launch.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Tesselko.h"
#include "engine/io/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "samples/test_scenes/TestScenes.h"
#include "services/Deployment.h"
#include "services/StandIns.h"

namespace tesselko {
namespace {

void RegisterScenes() {
  RegisterTestScenes();
}

void ApplySettings(const GameOptions& options) {
  Deployment& deployment = Deployment::Current();
  if (!options.settingsFile.empty()) deployment.MergeFile(options.settingsFile);
  if (!options.contentUrl.empty()) deployment.contentUrl = options.contentUrl;
  if (!deployment.contentUrl.empty()) Reachability::SetServer(deployment.contentUrl);
}

}  // namespace

void Launch(const GameOptions& options) {
  ApplySettings(options);
  ProvideStandIns(Application::IsHeadless());
  RegisterScenes();
  if (!Scenes::IsRegistered(options.scene)) {
    throw std::runtime_error{fmt::format("There is no scene '{}'. Choose from: {}", options.scene,
                                         fmt::join(Scenes::RegisteredNames(), ", "))};
  }
  Scenes::Load(options.scene);
}

}  // namespace tesselko
