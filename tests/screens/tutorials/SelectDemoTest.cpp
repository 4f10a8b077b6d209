/*
 * Watches the picture-selection demonstration run with the time scale at zero, so it has to move
 * on unscaled time. The second showing begins with the same checks as the first, which proves that
 * OpenView resets the count and the marks.
 */
#include "screens/tutorials/NewbieSelectPuzzleView.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using SelectDemoTest = HostTest;

TEST_F(SelectDemoTest, PlaysThroughWhileTheGameIsFrozenAndStartsAfreshWhenShownAgain) {
  auto& demo = *AddCanvas().AddChild("Demo", BuildNewbieSelectPuzzleView).Get<NewbieSelectPuzzleView>();
  Time::SetScale(0);

  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_EQ(demo.sendText->GetText(), "Send (0)");
    for (int picked = 0; picked < 4; ++picked) {
      EXPECT_FALSE(demo.selects[picked]->IsActiveSelf());
      AwaitText(fmt::format("Send ({})", picked + 1));
      EXPECT_TRUE(demo.selects[picked]->IsActiveSelf());
      // The finger must be over the very tile whose mark has just appeared.
      EXPECT_TRUE(demo.selects[picked]->ContainsWorldPoint(demo.finger->Position()));
    }
    Shot("select-demo");
    EXPECT_TRUE(RunUntil([&] { return demo.listContent->Size().y == 0; }));
    Shot("select-demo-end");

    TapText("OK");
    ASSERT_TRUE(RunUntil([&] { return !demo.GetNode().IsActiveSelf(); }));
    demo.OpenView();
  }
}

}  // namespace
}  // namespace tesselko
