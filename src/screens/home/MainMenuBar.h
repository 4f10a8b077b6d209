#pragma once

#include "Tesselko.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Toggle.h"

namespace tesselko {

// The tab bar, for a screen that sends the player to another tab.
class MainMenuBar : public Component {
public:
  // Throws when there is no such tab.
  void SetTabIndexValue(int index) { tabToggleComponents.at(index)->SetIsOn(true); }

  // The home tab's first.
  std::vector<Handle<Toggle>> tabToggleComponents;
};

}  // namespace tesselko
