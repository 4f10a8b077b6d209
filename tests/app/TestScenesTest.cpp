/*
 * Launches the two landscape test scenes directly and checks that their puzzles work. Open waits
 * until the scene's puzzle exists and is active, since a launch alone does not promise either.
 */
#include "app/Launch.h"
#include "engine/media/VideoPlayer.h"
#include "player/ScriptedPlayer.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class TestScenes : public HostTest {
protected:
  // Set in the constructor, which googletest runs before SetUp.
  TestScenes() { options.size = {1280, 720}; }

  Puzzle& Open(std::string scene) {
    Launch({.scene = std::move(scene)});
    EXPECT_TRUE(RunUntil([] { return Scenes::Find<Puzzle>() && Scenes::Find<Puzzle>()->IsActive(); }));
    return *Scenes::Find<Puzzle>();
  }
};

TEST_F(TestScenes, TheLandscapeSceneCanBePlayed) {
  log.Allow("Native touch relay disabled");
  Open("landscape-puzzle");
  EXPECT_TRUE(ScriptedPlayer{Host()}.Place(8));
  RunFor(1);
  Shot("landscape-scene");
}

TEST_F(TestScenes, TheVideoSceneIsCutOnceAndGoesOnMoving) {
  Puzzle& puzzle = Open("video-puzzle");
  // Kept as a pointer, so the later comparison asks for the same object and not for equal
  // contents. Cutting the puzzle again on Pause or Play would replace it.
  const PuzzleData* cut = puzzle.GetPuzzleData();
  const Bitmap before = Host().Screenshot();

  auto& player = *Scenes::Find<VideoPlayer>();
  player.Pause();
  RunFrames(2);
  player.Play();
  RunFor(1);
  EXPECT_EQ(puzzle.GetPuzzleData(), cut);
  // The puzzle must still show a moving picture after the pause, though its cut has not changed.
  EXPECT_TRUE(Host().Screenshot().pixels != before.pixels);
  Shot("video-scene");
}

}  // namespace
}  // namespace tesselko
