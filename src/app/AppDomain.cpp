/*
 * Runs the launch sequence and then brings up the app services in the background. Awake settles
 * the first-open flags, prepares the saves and the picture cache, and starts StartAppServices as a
 * task without waiting for it. That task checks the dependencies, starts the services, connects
 * the handlers and finally loads the remote configuration. Later configuration updates arrive
 * through the listener, which activates them in a task of their own.
 */
#include "app/AppDomain.h"

#include <fmt/format.h>

#include "ads/ADBackGroundManager.h"
#include "analytics/AppAnalyticHandler.h"
#include "content/pictures/PersistentImageCacheLimiter.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scenes.h"
#include "saves/AppDomainFlags.h"
#include "saves/SaveAppService.h"
#include "saves/SaveGameService.h"

namespace tesselko {
namespace {

constexpr std::string_view FirstOpenKey = "FirstOpen";
constexpr int StartingStars = 100;

constexpr std::string_view TestConfigKey = "RemoteConfigTest";
constexpr float TestConfigDefault = 0.65f;

RemoteConfig& Config() {
  return Locate<AppServices>().GetRemoteConfig();
}

void BeginInstallation() {
  // A full disk must not cost the rest of the launch.
  SaveAppService::DespiteFailedWrite([] { SaveAppService::AddDiamand(StartingStars); });
  Preferences::SetString(AppDomainFlags::FirstOpenTimeKey, std::to_string(WallClock::UnixSeconds()));
  // The stars are on disk. Unless the marks of the first open follow at once, a kill would grant them again.
  Preferences::Flush();
}

// Compares UTC calendar days, not a span of 24 hours: a first open at 23:50 UTC is no longer today
// at 00:10, twenty minutes later. False when no first-open time is known.
bool IsFirstOpenToday() {
  const auto firstOpen = AppDomainFlags::FirstOpenTime();
  return firstOpen && DateTime::FromUnixSeconds(*firstOpen).DayNumber() == WallClock::UtcNow().DayNumber();
}

Task<> InitializeRemoteConfig() {
  Log::Info("RemoteConfig InitializeRemoteConfig 00...");
  // The defaults are in place before the fetch begins, so the test value can be read as 0.65 even
  // when the server supplies nothing.
  co_await Config().SetDefaults({{std::string{TestConfigKey}, TestConfigDefault}});
  Log::Info("RemoteConfig InitializeRemoteConfig 11...");
  co_await Config().FetchAndActivate();
}

Task<> StartRemoteConfig() {
  Log::Info("RemoteConfig starting...");
  co_await InitializeRemoteConfig();
  Log::Info("RemoteConfig initialized...");
  Log::Info("RemoteConfig initialized..remoteConfigTest: {}", static_cast<float>(Config().GetDouble(TestConfigKey)));
  Log::Info("RemoteConfig initialized...CollectionUnlockNum: {}", Config().GetLong("CollectionUnlockNum"));
}

Task<> ActivateUpdate() {
  co_await Config().Activate();
  Log::Error("RemoteConfig success finished.");
}

}  // namespace

void AppDomain::Awake() {
  GetNode().Add<ADBackGroundManager>();
  Scenes::KeepAcrossScenes(GetNode());

  AppDomainFlags& flags = AppDomainFlags::Get();
  // Read before the next line writes the mark; in the opposite order no launch would count as the
  // first.
  flags.IsFirstOpenApp = Preferences::GetInt(FirstOpenKey) == 0;
  Preferences::SetInt(FirstOpenKey, 1);

  SaveGameService::Init();
  PersistentImageCacheLimiter::EnsureWithinLimitAsync();

  // Has to run before IsFirstOpenToday, which depends on the first-open time that
  // BeginInstallation stores. Otherwise the first launch would not be recognised as the first day.
  if (flags.IsFirstOpenApp) BeginInstallation();
  flags.IsFirstDay = IsFirstOpenToday();

  // The rest of Awake does not depend on the services, so a slow or failed dependency check does
  // not hold up the launch.
  StartTask(StartAppServices());
}

void AppDomain::OnApplicationQuit() {
  PersistentImageCacheLimiter::EnsureWithinLimit();
}

Task<> AppDomain::StartAppServices() {
  AppServices& services = Locate<AppServices>();
  try {
    // An unavailable dependency and an exception from the check both end the task here, before the
    // default app is started and before IsAppServicesInitialized is set.
    if (co_await services.CheckDependencies() != AppServices::DependencyStatus::Available) {
      Log::Error("The app services cannot start: their dependencies are Unavailable");
      co_return;
    }
  } catch (const std::exception& error) {
    Log::Error("The app services' dependency check failed: {}", error.what());
    co_return;
  }

  services.StartDefaultApp();
  services.SetUncaughtExceptionsFatal(true);
  AppDomainFlags::Get().IsAppServicesInitialized = true;
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::app_launch_screen_show);
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::sdk_init_complete);

  services.onPushToken.Connect(*this, OnTokenReceived);
  services.onPushMessage.Connect(*this, OnMessageReceived);
  // Connected before the first fetch is awaited, so an update that arrives in the meantime still
  // reaches the listener.
  Config().onUpdate.Connect(*this, &AppDomain::ConfigUpdateListenerEventHandler);
  co_await StartRemoteConfig();
}

void AppDomain::OnTokenReceived(const std::string& /*token*/) {
  Log::Info("Received a registration token");
}

void AppDomain::OnMessageReceived(const PushMessage& message) {
  Log::Info("Received a new message from: {}", message.from);
}

void AppDomain::ConfigUpdateListenerEventHandler(const RemoteConfig::Update& update) {
  if (!update.error.empty()) {
    Log::Info("RemoteConfig Error occurred while listening: {}", update.error);
    return;
  }
  Log::Info("RemoteConfig Updated keys: {}", fmt::join(update.updatedKeys, ", "));
  // The update carries only the names of the changed keys; their new values are put into use by
  // the activation started here.
  StartTask(ActivateUpdate());
}

Task<> AppDomain::FetchDataAsync() {
  Log::Info("RemoteConfig Fetching data...");
  co_await Config().Fetch(/*cacheExpiration=*/0);
  Log::Info("RemoteConfig Fetching FetchComplete 00...");
  Log::Info("RemoteConfig Fetching FetchComplete 11...");

  // The awaited fetch can end without success, so its outcome is read separately. Only Success
  // goes on to activation; on any other status the values already active stay in use.
  const RemoteConfig::FetchInfo fetch = Config().LastFetch();
  if (fetch.status != RemoteConfig::FetchStatus::Success) {
    Log::Error("RemoteConfig FetchComplete was unsuccessful\nLastFetchStatus: {}",
               fetch.status == RemoteConfig::FetchStatus::Failure ? "Failure" : "Pending");
    co_return;
  }
  Log::Info("RemoteConfig Fetching FetchComplete 22...");
  co_await Config().Activate();
  Log::Info("RemoteConfig Remote data loaded and ready for use. Last fetch time {}.",
            DateTime::FromUnixSeconds(fetch.unixSeconds).Format("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace tesselko
