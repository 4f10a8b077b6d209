/*
 * Builds the start-up scene by hanging four service nodes on the root, AppDomain first, and then
 * the splash panel on a screen canvas of its own, placed at the main menu's order.
 */
#include "app/StartupScene.h"

#include "ads/AdMediationWrapper.h"
#include "app/AppDomain.h"
#include "content/pictures/TextureService.h"
#include "framework/audio/MusicManager.h"
#include "framework/kit/Canvases.h"
#include "screens/startup/SplashPanel.h"

namespace tesselko {

void BuildStartupScene(Node& root) {
  root.AddChild("AppDomain").Add<AppDomain>();
  root.AddChild("AdMediationWrapper").Add<AdMediationWrapper>();
  root.AddChild("TextureService").Add<TextureService>();
  root.AddChild("MusicManager").Add<MusicManager>();
  SplashPanel::Build(Kit::ScreenCanvas(root, "SplashCanvas", Kit::MainMenuOrder));
}

}  // namespace tesselko
