#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Component.h"
#include "services/Deployment.h"
#include "services/attribution/AttributionService.h"

namespace tesselko {

// Starts the attribution service with the deployment's configuration.
class AttributionStarter final : public Component {
  void Awake() override {
    const AttributionDeployment& configuration = Deployment::Current().attribution;
    Locate<AttributionService>().Start(configuration.appToken, configuration.environment);
  }
};

}  // namespace tesselko
