#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace tesselko {

// The buttons that save and share a finished picture.
struct PictureButtons {
  // It has no size and sits on the picture's corner, so that scaling it keeps the buttons in that corner.
  Node& group;
  Button& save;
  Button& share;
};

// In the bottom right corner of `picture`, hidden.
PictureButtons BuildPictureButtons(Node& picture);

}  // namespace tesselko
