#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace tesselko {

struct ConsentFormLayout {
  Node& root;
  Button& accept;
  Button& refuse;

  // Puts the form on screen, until its root is destroyed.
  static ConsentFormLayout Build();
};

}  // namespace tesselko
