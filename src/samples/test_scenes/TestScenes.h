#pragma once

namespace tesselko {

// "LandscapePuzzleTest", a board and tray to play on, and "VideoPuzzleTest", an assembled board of a moving picture.
// Neither is part of the game's flow: they are opened with --scene.
void RegisterTestScenes();

}  // namespace tesselko
