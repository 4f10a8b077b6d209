#pragma once

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace tesselko {

// Gives two bare buttons, the children of `group`, their look and their place in the bottom right corner of a finished
// picture, which is the group's parent. The group scales about that corner.
void LayOutPictureButtons(Node& group, Button& save, Button& share);

}  // namespace tesselko
