#pragma once

#include "services/EventJournal.h"
#include "services/app/AppServices.h"
#include "services/app/LocalRemoteConfig.h"

namespace tesselko {

// Once started, it hands out a made-up push token and reports every uncaught exception to "crashes.jsonl".
class LocalAppServices final : public AppServices, private Trackable {
public:
  Future<DependencyStatus> CheckDependencies() override;
  void StartDefaultApp() override;
  void SetUncaughtExceptionsFatal(bool fatal) override { exceptionsAreFatal = fatal; }
  LocalRemoteConfig& GetRemoteConfig() override { return remoteConfig; }

  StandInAnswer checkAnswer = StandInAnswer::Succeed;

private:
  bool started = false;
  bool exceptionsAreFatal = false;
  EventJournal crashes{"crashes.jsonl"};
  LocalRemoteConfig remoteConfig;
  TaskScope tasks;
};

}  // namespace tesselko
