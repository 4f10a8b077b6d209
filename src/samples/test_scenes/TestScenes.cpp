/*
 * Registers two scenes by name, each with a function that builds it on a table canvas. The
 * landscape scene sets up a board with a tray and starts its game when loading is done. The video
 * scene has a player draw into the texture that its test component receives as the puzzle's
 * picture.
 */
#include "samples/test_scenes/TestScenes.h"

#include "content/catalogue/CategoryPictureLocalData.h"
#include "content/pictures/TextureService.h"
#include "cutter/CutCatalogue.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "puzzle/input/InputGestureService.h"
#include "puzzle/tray/PlayArea.h"
#include "samples/test_scenes/LandscapeOrientationPuzzleTest.h"
#include "samples/test_scenes/VideoPuzzleTest.h"
#include "screens/game/GameOverlayOpenData.h"

namespace tesselko {
namespace {

constexpr Color TableColor = Color::Hex(0xD9CDBB);
constexpr Vec2Int VideoPixels{512, 512};
constexpr float VideoBoardScale = 1.6f;

// Takes the first cut of the catalogue, so the name holds only while the smallest one stands
// first.
PuzzleSettingsPtr SmallestSettings() {
  return std::make_shared<PuzzleSettingsObject>(PuzzleSettingsObject{CutCatalogue::Load().front()});
}

// Scaled by its height, so that a wide window gets more table and not a larger tray.
Node& AddTable(Node& scene) {
  Node& table = scene.AddChild("Table");
  table.Add<Canvas>(0, CanvasScaling{.matchHeight = 1});
  table.Add<Raycaster>();
  table.Add<Image>(TableColor);
  return table;
}

void BuildLandscapeScene(Node& scene) {
  scene.AddChild("InputGestureService").Add<InputGestureService>();
  auto& textures = scene.AddChild("TextureService").Add<TextureService>();
  Node& table = AddTable(scene);
  const PlayArea area = BuildPlayArea(table, {.topInset = 0});
  area.puzzle->SetShuffleOnInitialized(true);

  auto& test = table.Add<LandscapeOrientationPuzzleTest>();
  test.puzzle = area.puzzle;
  test.settings = SmallestSettings();
  test.piecesPanel = area.tray;

  GameOverlayOpenData game;
  game.texture = textures.GetTextureByPicId(CategoryPictureLocalData::Instance().GetPreset8().at(0).Code + "_big");
  // Waits until the scene is loaded before it starts the game. The data is captured by copy,
  // because this function has returned by then.
  Scenes::OnLoaded().Connect(test, [&test, game] { test.InitializePuzzle(game); });
}

void BuildVideoScene(Node& scene) {
  Node& table = AddTable(scene);
  auto& test = table.Add<VideoPuzzleTest>();
  test.puzzle = table.AddChild("Puzzle").SetLocalScale(VideoBoardScale).Add<Puzzle>();
  test.puzzle->startAssembled = true;
  test.settings = SmallestSettings();
  // The test and the player share this one texture, so what the player draws becomes the puzzle's
  // picture.
  test.puzzleTexture = Texture::Create(VideoPixels);

  test.player = scene.AddChild("VideoPlayer").Add<VideoPlayer>();
  // Throws if the clip is not found, so this scene cannot be built without it.
  test.player->SetFile(Resources::Find("TestClip.mp4").value());
  test.player->SetTargetTexture(test.puzzleTexture);
  test.player->SetLooping(true);
  test.player->Play();
}

}  // namespace

void RegisterTestScenes() {
  Scenes::Register("landscape-puzzle", BuildLandscapeScene);
  Scenes::Register("video-puzzle", BuildVideoScene);
}

}  // namespace tesselko
