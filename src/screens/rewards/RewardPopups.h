#pragma once

namespace tesselko {

// Lets MenuController::ShowPopup build each popup of this folder.
void RegisterRewardPopups();

}  // namespace tesselko
