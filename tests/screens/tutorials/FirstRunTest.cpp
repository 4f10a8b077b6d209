/*
 * Exercises the first-run tutorial: a finger that points at a target, a looping demonstration of
 * placing pieces, and the memory of finished steps. OnLaunch builds a canvas and a NewbeeManager
 * with the finger's template, and does so again after a Relaunch, so only what was saved survives.
 * Steps are started and stopped through the manager, and the finger is found by its path beneath
 * the node it points at.
 */
#include "engine/ui/CanvasGroup.h"
#include "progress/tutorials/NewbeeManager.h"
#include "screens/tutorials/FingerLayout.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using enum NewbeeStep;

class FirstRunTest : public HostTest {
protected:
  void OnLaunch() override {
    canvas = AddCanvas();
    Scenes::Root().AddChild("Tutorial").Add<NewbeeManager>().FingerTemplate = {"Finger", BuildFinger};
    RunFrames();
  }

  static NewbeeManager& Tutorial() { return *NewbeeManager::Instance(); }
  static bool IsAt(const Node& node, Vec2 position) { return glm::distance(node.Position(), position) < 0.01f; }

  Handle<Node> canvas;
};

TEST_F(FirstRunTest, TheFingerCentresOnItsTargetAndOutlivesIt) {
  Node& tile = canvas->AddChild("Tile").Place({0, 1}, {40, -300}, {400, 200});
  Tutorial().StartNewbeeStep({.step = Newbee_FirstOpenPictrue, .stepTrans = tile});
  EXPECT_TRUE(IsAt(AwaitNode("Tile/Finger"), tile.WorldRect().Center()));
  // Stopping a step other than the running one leaves the finger alone.
  Tutorial().StopNewbeeStep(Newbee_FirstChoose);
  EXPECT_TRUE(FindActive("Tile/Finger"));

  // The finger is a child of the tile and goes with it, so the next start has to bring one back.
  tile.Destroy();
  RunFrames();
  Tutorial().StartNewbeeStep({.step = Newbee_FirstOpenPictrue, .stepTrans = canvas->AddChild("Other")});
  EXPECT_TRUE(FindActive("Other/Finger"));
  Tutorial().StopNewbeeStep(Newbee_FirstOpenPictrue);
  EXPECT_FALSE(FindActive("Finger"));
}

TEST_F(FirstRunTest, OnlyFinishingAStepIsRemembered) {
  Tutorial().FinishNewbeeStep(Newbee_FirstOpenPictrue);
  // Started and stopped but never finished, so this step is still needed after the relaunch.
  Tutorial().StartNewbeeStep({.step = Newbee_FirstChoose});
  Tutorial().StopNewbeeStep(Newbee_FirstChoose);
  Relaunch();
  EXPECT_FALSE(Tutorial().CheckNeedNewbeeStep(Newbee_FirstOpenPictrue));
  EXPECT_TRUE(Tutorial().CheckNeedNewbeeStep(Newbee_FirstChoose));
}

TEST_F(FirstRunTest, TheDemonstrationRepeatsFromTheTrayUntilItIsStopped) {
  const Vec2 starts[]{{-1, -4}, {0, -4}};
  const std::vector<Vec2> cells{{-2, 2}, {-1, 2}};
  const Handle<Node> first = canvas->AddChild("First").SetPosition(starts[0]);
  const Handle<Node> second = canvas->AddChild("Second").SetPosition(starts[1]);
  Tutorial().StartNewbeeStep(
      {.step = Newbee_FirstPlay, .stepObjects = {first, second}, .stepPositions = cells, .stepScales = Vec2{2}});

  // Moves the checks a quarter second away from the moments when the demonstration changes. In the
  // first round they fall at 1.25, 2.75, 3.75, 5.75 and 6.25 seconds; the second round repeats
  // them 6 seconds later.
  RunFor(0.25);
  for (int round = 0; round < 2; ++round) {
    RunFor(1);
    EXPECT_TRUE(FindActive("First/Finger") && IsAt(*first, starts[0]) && first->LocalScale() == Vec2{1});
    RunFor(1.5);
    EXPECT_TRUE(IsAt(*first, cells[0]) && first->LocalScale() == Vec2{2});
    EXPECT_EQ(Tutorial().Step3Finger().Get<CanvasGroup>()->Alpha(), 1);
    RunFor(1);
    EXPECT_TRUE(FindActive("Second/Finger") && IsAt(*second, starts[1]));
    RunFor(2);
    EXPECT_TRUE(IsAt(*first, cells[0]) && IsAt(*second, cells[1]));
    RunFor(0.5);
    // Between rounds the pieces are only hidden; the handles are used again in the next round.
    // Stopping the step is what destroys them.
    EXPECT_FALSE(FindActive("First") || FindActive("Second"));
  }

  Tutorial().StopNewbeeStep(Newbee_FirstPlay);
  RunFrames();
  EXPECT_FALSE(first || second || FindActive("Finger"));
}

}  // namespace
}  // namespace tesselko
