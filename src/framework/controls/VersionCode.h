#pragma once

#include "Tesselko.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

namespace tesselko {

// Has the text on its node show the application's version.
class VersionCode : public Component {
protected:
  void Awake() override {
    if (auto* text = GetNode().Get<Text>()) text->SetText(std::string{Application::Version()});
  }
};

}  // namespace tesselko
