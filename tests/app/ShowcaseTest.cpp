/*
 * Opens the pages of the showcase scene by their chips and tries what is special about each: a
 * very long list, a folding tree, a popup, a demonstration and a video. A page is reached through
 * its name, which the chip and the page node share. Closing animations take several frames, so the
 * tests run until a node is gone instead of looking at once.
 */
#include "Tesselko.h"
#include "app/Launch.h"
#include "engine/ui/RawImage.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

class ShowcaseTest : public HostTest {
protected:
  void OnLaunch() override { Launch({.scene = "showcase"}); }

  void OpenPage(const std::string& name) {
    Tap("Chips/" + name);
    AwaitNode(name + "Page");
    RunFor(0.5);
  }
};

TEST_F(ShowcaseTest, EveryPageOpensAndDraws) {
  // The names come from the chips themselves, so a page added to the scene is drawn here without a
  // change to the test.
  for (const Node* chip : AwaitNode("Chips").Children()) {
    OpenPage(chip->Name());
    Host().Draw();
    Shot("showcase-" + chip->Name());
  }
}

TEST_F(ShowcaseTest, TheSliderReachesTheLastOfTenThousandRows) {
  AwaitText("Row 1 of 10000");
  // A single drag has to cover the whole list, whatever the number of rows.
  Fingers().Drag(ScreenCenterOf(AwaitNode("Slider")), {1079, 70});
  AwaitText("Row 10000 of 10000");
  Shot("showcase-list-end");
}

TEST_F(ShowcaseTest, AStickyHeaderFoldsItsGroup) {
  OpenPage("Tree");
  // Scrolls into the second group, whose header then sticks while its items pass beneath it.
  Fingers().Drag({500, 300}, {500, 1250});
  Shot("showcase-sticky");
  AwaitText("Item 2.4");
  Tap("StickyHeader");
  RunFrames();
  // Folding hides the items and releases the sticky header, but the group's title must still be
  // found in the list.
  EXPECT_EQ(FindText("Item 2.4"), nullptr);
  EXPECT_EQ(FindActive("StickyHeader"), nullptr);
  EXPECT_NE(FindText("Group 2"), nullptr);
}

TEST_F(ShowcaseTest, ThePopupDestroysItselfFromItsTween) {
  OpenPage("Popup");
  Tap("Open");
  RunFor(0.5);
  Shot("showcase-popup-open");
  Tap("Card/Close");
  EXPECT_TRUE(RunUntil([] { return !FindActive("Showcase/Popup"); }));
}

TEST_F(ShowcaseTest, TheSelectPiecesDemonstrationPlaysAndReturnsToItsPage) {
  OpenPage("Select");
  Tap("Play");
  AwaitText("Send (4)");
  TapText("OK");
  EXPECT_TRUE(RunUntil([] { return !FindActive("SelectDemo"); }));
}

TEST_F(ShowcaseTest, TheVideoMovesUntilItIsPaused) {
  OpenPage("Video");
  // The texture is looked up once and read again later, so the player has to write new frames into
  // this same object.
  const TexturePtr picture = AwaitNode("VideoPage").GetInChildren<RawImage>()->GetTexture();
  ASSERT_NE(picture, nullptr);
  // Compares the pixels half a second apart. It serves both ways: true while the video plays,
  // false once it is paused.
  const auto moves = [&] {
    const Bitmap before = picture->ReadPixels();
    RunFor(0.5);
    return picture->ReadPixels() != before;
  };
  EXPECT_TRUE(moves());
  Tap("Pause");
  EXPECT_FALSE(moves());
}

}  // namespace
}  // namespace tesselko
