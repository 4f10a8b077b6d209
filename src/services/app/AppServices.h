#pragma once

#include <string>

#include "services/app/RemoteConfig.h"

namespace tesselko {

struct PushMessage {
  std::string from;
};

// The suite behind crash reports, push messages and remote configuration. Nothing of it may be used, and no analytics
// sent, before its dependency check has passed.
class AppServices {
public:
  enum class DependencyStatus { Available, Unavailable };

  virtual ~AppServices() = default;

  // May throw when the check cannot even begin.
  virtual Future<DependencyStatus> CheckDependencies() = 0;
  // Creates the suite's default app, on which its services run.
  virtual void StartDefaultApp() = 0;

  virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
  virtual RemoteConfig& GetRemoteConfig() = 0;

  // The token is a secret: whoever has it can send messages to this device.
  Signal<const std::string&> onPushToken;
  Signal<const PushMessage&> onPushMessage;
};

}  // namespace tesselko
