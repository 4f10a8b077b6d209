/*
 * Registers the scenes, settles the deployment's settings and installs the shared services before
 * asking for the first scene. The scene's name is resolved early, so a wrong one throws before any
 * settings are changed. Loading comes last because the scene is built on everything set up before
 * it.
 */
#include "app/Launch.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Tesselko.h"
#include "app/LocalContent.h"
#include "app/MainScene.h"
#include "app/StartupScene.h"
#include "engine/io/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/diagnostics/RuntimeFpsOverlay.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/quality/DeviceQualityManager.h"
#include "samples/SamplesScene.h"
#include "samples/showcase/ShowcaseScene.h"
#include "samples/test_scenes/TestScenes.h"
#include "screens/startup/SplashPanel.h"
#include "services/Deployment.h"
#include "services/PlaceholderKit.h"
#include "services/StandIns.h"

namespace tesselko {
namespace {

void RegisterScenes() {
  Scenes::Register(std::string{StartupSceneName}, BuildStartupScene);
  Scenes::Register(std::string{SplashPanel::MainSceneName}, BuildMainScene);
  RegisterTestScenes();
  Scenes::Register("showcase", BuildShowcaseScene);
  Scenes::Register("samples", BuildSamplesScene);
}

void ApplySettings(const GameOptions& options) {
  Deployment& deployment = Deployment::Current();
  // Later steps win: the file is merged first, then an address given as an option replaces the
  // file's. The game's own server is created only if neither they nor the built-in settings name
  // an address.
  if (!options.settingsFile.empty()) deployment.MergeFile(options.settingsFile);
  if (!options.contentUrl.empty()) deployment.contentUrl = options.contentUrl;
  if (deployment.contentUrl.empty()) {
    deployment.contentUrl = Scenes::PersistentRoot().AddChild("LocalContent").Add<LocalContent>().BaseUrl();
  }
  // Follows the choice of address, so that reachability is judged against the server actually
  // used.
  Reachability::SetServer(deployment.contentUrl);
}

// The main scene counts on what the start-up scene leaves behind, so asking for it starts the game as usual.
std::string FirstScene(const std::string& asked) {
  if (asked.empty() || asked == SplashPanel::MainSceneName) return std::string{StartupSceneName};
  if (Scenes::IsRegistered(asked)) return asked;
  throw std::runtime_error{
      fmt::format("There is no scene '{}'. Choose from: {}", asked, fmt::join(Scenes::RegisteredNames(), ", "))};
}

}  // namespace

void Launch(const GameOptions& options) {
  RegisterScenes();
  // Needs the scenes registered above, both to check the name and to list the choices in the
  // error.
  const std::string firstScene = FirstScene(options.scene);
  ApplySettings(options);
  ProvideStandIns(Application::IsHeadless());
  LocalizationManager::Install({LocalizationData::LoadShipped()});
  PlaceholderKit::SetTranslator([](std::string_view text) { return Localize(text); });
  DeviceQualityManager::InitializeOnStartup();
  RuntimeFpsOverlay::CreateRuntimeOverlay();
  Scenes::Load(firstScene);
}

}  // namespace tesselko
