#pragma once

#include <gmock/gmock.h>

#include "engine/core/Global.h"
#include "saves/AppDomainFlags.h"
#include "services/Deployment.h"
#include "services/StandIns.h"
#include "support/HostTest.h"
#include "support/RecordedEvents.h"

namespace tesselko {

// Runs with the stand-ins and with analytics available, and reads back what they recorded.
class ReportingTest : public HostTest {
protected:
  using Lines = std::vector<std::string>;

  void OnLaunch() override {
    ProvideStandIns(true);
    AppDomainFlags::Get().IsAppServicesInitialized = true;
  }

  // Each of these gives what has been recorded since it was last called.

  // As `name{"parameter":value}`.
  static Lines TakeEvents() { return RecordedEvents::TakeEvents(); }

  static Lines TakeEventNames() {
    Lines names = TakeEvents();
    for (std::string& name : names) name.resize(name.find('{'));
    return names;
  }

  // An event as the name of its token, followed by its parameters if it has any; anything else as its type.
  static Lines TakeAttributions() {
    Lines lines;
    for (const JsonValue& entry : RecordedEvents::Take("attribution.jsonl")) {
      const JsonValue* token = entry.Find("token");
      const std::string parameters = token ? entry.Find("parameters")->Write() : "{}";
      lines.push_back((token ? NameOfToken(token->ToString()) : entry.Find("type")->ToString()) +
                      (parameters == "{}" ? "" : parameters));
    }
    return lines;
  }

private:
  static std::string NameOfToken(const std::string& token) {
    for (const auto& [name, value] : Deployment::Current().attribution.tokens) {
      if (value == token) return name;
    }
    return token;
  }
};

}  // namespace tesselko
