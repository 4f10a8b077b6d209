#pragma once

namespace tesselko {

// "landscape-puzzle", a board and tray to play on, and "video-puzzle", an assembled board of a moving picture.
// Neither is part of the game's flow: they are opened with --scene.
void RegisterTestScenes();

}  // namespace tesselko
