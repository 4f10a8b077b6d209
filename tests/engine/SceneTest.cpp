/*
 * Checks how nodes and components live in a running scene: the order of lifecycle calls,
 * destruction, scene loading, anchored rectangles and reparenting. Recorder appends a word for
 * most lifecycle calls to a string that the SceneTest fixture owns, so a test compares the whole
 * history as one text. Nodes are built under the scene root or a canvas, frames are run, and the
 * text or the geometry is compared.
 */
#include "support/HostTest.h"

namespace engine {
namespace {

class Recorder : public Component {
public:
  explicit Recorder(std::string& calls) : calls(calls) {}
  // Update adds no word of its own, so a test sees an update only through what it puts here.
  std::function<void()> onUpdate = [] {};

private:
  void Awake() override { calls += "awake "; }
  void OnEnable() override { calls += "enable "; }
  void Start() override { calls += "start "; }
  void Update() override { onUpdate(); }
  void LateUpdate() override { calls += "late "; }
  void OnDisable() override { calls += "disable "; }
  void OnDestroy() override { calls += "destroy "; }

  std::string& calls;
};

class SceneTest : public HostTest {
protected:
  // Empties the record as it returns it, so the next check sees only later calls.
  std::string TakeCalls() { return std::exchange(calls, {}); }
  std::string calls;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f);
}

TEST_F(SceneTest, ComponentsLiveInOrder) {
  // The builder runs before the new components wake, which is why "built" comes ahead of "awake"
  // although Add was called first.
  Node& node = Scenes::Root().AddChild("Node", [this](Node& built) {
    built.AddChild("Child").Add<Recorder>(calls);
    calls += "built ";
  });
  EXPECT_EQ(TakeCalls(), "built awake enable ");
  RunFrames();
  EXPECT_EQ(TakeCalls(), "start late ");

  // The recorder sits on the child, so switching the parent must reach down. Coming back gives
  // "enable" but no second "start".
  node.SetActive(false);
  RunFrames();
  node.SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeCalls(), "disable enable late ");
}

TEST_F(SceneTest, ANodeMayDestroyItselfAndThrowFromItsOwnUpdate) {
  log.Expect("Uncaught exception: oops");
  const Handle<Node> node = Scenes::Root().AddChild("Node");
  // Destruction waits until the update is over: the child can still be reached after its parent's
  // Destroy(). The exception does not cut the frame short either, as "late" follows it and
  // "disable destroy" come last.
  node->AddChild("Child").Add<Recorder>(calls).onUpdate = [node] {
    node->Destroy();
    node->Child(0).Destroy();
    throw std::runtime_error{"oops"};
  };
  RunFrames(2);
  EXPECT_EQ(calls, "awake enable start late disable destroy ");
  EXPECT_FALSE(node);
}

TEST_F(SceneTest, LoadingReplacesAllButWhatIsKept) {
  const Handle<Node> passing = Scenes::Root().AddChild("Passing");
  const Handle<Node> kept = Scenes::Root().AddChild("Kept");
  Scenes::KeepAcrossScenes(*kept);
  Scenes::Register("Next", [](Node& root) { root.AddChild("New"); });
  // The handles are checked after a frame has run; a handle tests false once its node is gone.
  Scenes::Load("Next");
  RunFrames();
  EXPECT_FALSE(passing);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(FindActive("New"));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
  Node& canvas = AddCanvas();
  Node& panel = canvas.AddChild("Panel").Stretch({10, 20, 30, 40});
  Node& corner = panel.AddChild("Corner").Place({1, 1}, {-10, -10}, {100, 50});
  // From the right edge: the panel's inset of 30, the offset of 10 and half the width of 100 give
  // x = 990. From the top, 40, 10 and half of 50 give y = 1845.
  ExpectNear(ScreenCenterOf(corner), {1080 - 30 - 10 - 50, 1920 - 40 - 10 - 25});

  // The canvas stays 1080 units wide on 540 pixels, so a unit is half a pixel and the height
  // becomes 2400 units. Less its insets the panel is 1080 - 40 by 2400 - 60.
  Host().Resize({540, 1200});
  RunFrames();
  ExpectNear(panel.Size(), {1040, 2340});
  ExpectNear(ScreenCenterOf(corner), Vec2{990, 2400 - 75} / 2.0f);
}

// A component that was put away while its node changed size hears of it as it comes back, and only then.
TEST_F(SceneTest, AResizeMissedWhileAwayArrivesOnReturn) {
  struct Sizes : Component {
    std::vector<float> widths;
    void OnRectChanged() override { widths.push_back(GetNode().Size().x); }
  };
  Node& canvas = AddCanvas();
  Node& panel = canvas.AddChild("Panel").Stretch();
  Sizes& sizes = panel.AddChild("Row").Stretch().Add<Sizes>();

  panel.SetActive(false);
  // Two changes while away lead to one call on return, with the final width of 1080 - 40.
  panel.SetSizeDelta({-80, 0});
  panel.SetSizeDelta({-40, 0});
  EXPECT_TRUE(sizes.widths.empty());
  panel.SetActive(true);
  EXPECT_EQ(sizes.widths, std::vector<float>{1040});

  // Going away and back with no change in between adds no entry; the 1080 comes from the resize
  // after it.
  panel.SetActive(false);
  panel.SetActive(true);
  panel.SetSizeDelta({0, 0});
  EXPECT_EQ(sizes.widths, (std::vector<float>{1040, 1080}));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Node& from = Scenes::Root().AddChild("From").SetLocalPosition({3, 4}).SetLocalScale(2).SetLocalRotation(90);
  Node& to = Scenes::Root().AddChild("To").SetLocalPosition({-1, 0}).SetLocalScale(0.5f).SetSize({300, 10});
  // The parents differ in scale, rotation and size, so keeping the world pose means working out
  // all of the local values again. The local scale, for one, has to become 2 / 0.5 = 4.
  Node& node = from.AddChild("Node").Place({0, 1}, {5, 6}, {20, 10});
  const auto corners = node.WorldCorners();

  node.SetParent(to);
  for (int i = 0; i < 4; ++i) ExpectNear(node.WorldCorners()[i], corners[i]);

  const Vec2 anchored = node.AnchoredPosition();
  node.SetParent(from, KeepPose::Local);
  EXPECT_EQ(node.AnchoredPosition(), anchored);
  // The node is a child of "From" again by now, so this would close a cycle.
  EXPECT_THROW(from.SetParent(node), std::logic_error);
}

}  // namespace
}  // namespace engine
