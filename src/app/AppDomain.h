#pragma once

#include "Tesselko.h"
#include "engine/scene/Component.h"
#include "services/app/AppServices.h"

namespace tesselko {

// Runs the launch sequence when it wakes, and lives as long as the application: settles AppDomainFlags, indexes the
// saved games, trims the picture cache, grants the starting stars and starts the app services. The start-up scene has
// one.
class AppDomain final : public Component {
public:
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const PushMessage& message);
  void ConfigUpdateListenerEventHandler(const RemoteConfig::Update& update);

  // Fetches and activates the remote configuration now, however fresh the cached one is.
  static Task<> FetchDataAsync();

private:
  void Awake() override;
  void OnApplicationQuit() override;

  Task<> StartAppServices();
};

}  // namespace tesselko
