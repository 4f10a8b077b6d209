/*
 * Tests the menu system: the stack of popups, sliding canvases and tabs, toasts and prompts.
 * Popups are created from templates registered by type at launch; showing one puts it on the popup
 * controller's stack, and closing it uncovers the one below. Slides and fades take time, so tests
 * run for a while before they read the final state, or stop midway to catch the movement. Input
 * goes through real taps, which also proves that nothing invisible lies in the way.
 */
#include <gmock/gmock.h>

#include "MenuSceneTest.h"
#include "framework/menu/TabButtonBg.h"
#include "framework/popups/PromptOverlay.h"
#include "framework/popups/RestartGamePopup.h"
#include "framework/popups/ToastPopup.h"

namespace tesselko {
namespace {

using testing::ElementsAre;

struct NoteOpenData : MenuOverlayOpenData {
  int number = 0;
};

// Templates are registered by type, so the letter is there to make two distinct types with the
// same behaviour.
template <char Letter>
struct Note : PopupMenu {};
using NoteA = Note<'A'>;
using NoteB = Note<'B'>;

struct DetailPage : MenuOverlay {};

class MenuTest : public MenuSceneTest {
protected:
  void OnLaunch() override {
    // The scene has to stand before the test's own popups and page are added to it.
    MenuSceneTest::OnLaunch();
    RegisterNote<NoteA>("A");
    RegisterNote<NoteB>("B");
    OverlayTemplates::Register<DetailPage>(
        [](Node& node) { Kit::Header(Kit::Page(node.Add<DetailPage>()), "Detail"); });
  }

  template <class T>
  static void RegisterNote(std::string name) {
    // The name is captured by value because the template runs when the popup is created, after
    // this function has returned.
    OverlayTemplates::Register<T>([name](Node& node) {
      node.SetName(name);
      auto& note = node.Add<T>();
      note.mEnableCloseButton = true;
      const Kit::PopupCard card{note};
      card.AddIllustration("common/star", 240);
      card.AddTitle("Note " + name);
      card.AddText("Finish a picture every day to earn more stars.");
      card.AddButton("Claim", "Claim");
      card.AddButton("Later", "Not now", Kit::Bare);
    });
  }

  // Names run from the bottom of the stack to the top, so the popup opened last comes last.
  static std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const auto& overlay : Popups().OverlaysStack()) names.push_back(overlay->GetNode().Name());
    return names;
  }
};

TEST_F(MenuTest, GoingBackReopensTheOverlayBelowWithoutData) {
  auto* a = MenuController::ShowPopup<NoteA>(NoteOpenData{.number = 1});
  // Showing a popup that is already open returns the same object with the new data and adds no
  // second place on the stack.
  EXPECT_EQ(MenuController::ShowPopup<NoteA>(NoteOpenData{.number = 2}), a);
  EXPECT_EQ(a->OpenData().As<NoteOpenData>()->number, 2);
  auto* b = MenuController::ShowPopup<NoteB>();
  RunFor(0.5);
  EXPECT_THAT(Stack(), ElementsAre("A", "B"));
  EXPECT_FALSE(a->GetNode().IsActiveSelf());

  Tap("Close");
  RunFor(0.5);
  EXPECT_THAT(Stack(), ElementsAre("A"));
  EXPECT_TRUE(FindText("Note A"));
  // Going back opens A afresh without data, so a popup must cope with having none on its return.
  EXPECT_FALSE(a->OpenData());
  EXPECT_FALSE(b->GetNode().IsActiveSelf());

  Tap("Close");
  RunFor(0.5);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(FindActive("Close"));
  MenuController::ShowPopup<NoteA>();
  EXPECT_THAT(Stack(), ElementsAre("A"));
}

TEST_F(MenuTest, AnOverlayThatStandsTwiceOnTheStackLosesItsLowestPlace) {
  auto* a = MenuController::ShowPopup<NoteA>();
  MenuController::ShowPopup<NoteB>();
  MenuController::ShowPopup<NoteA>();
  Popups().GoBack(true);
  // From A, B, A the lower A goes and the upper one stays, so A is still open after the step back.
  EXPECT_THAT(Stack(), ElementsAre("B", "A"));
  EXPECT_TRUE(a->IsOpened());
}

TEST_F(MenuTest, APopupThatClosesAfterTheNextOpenedLeavesItTheCloseButton) {
  auto* a = MenuController::ShowPopup<NoteA>();
  RunFor(0.5);
  auto* b = MenuController::ShowPopup<NoteB>();
  // A leaves the stack while B is on top. The close button they share must now belong to B, and
  // closing B must not bring A back.
  a->CloseSelf(false, true);
  RunFor(0.5);
  Tap("Close");
  EXPECT_FALSE(b->IsOpened());
  EXPECT_TRUE(Stack().empty());
}

TEST_F(MenuTest, ClosingAtOnceWhileOpeningStaysClosed) {
  MenuController::ShowPopup<NoteA>()->CloseSelf(true, false);
  // Long enough for the opening animation to end; if closing did not stop it, the popup would
  // reappear here.
  RunFor(0.5);
  EXPECT_FALSE(FindText("Note A"));
}

TEST_F(MenuTest, MissingOverlaysAreLoggedAndSkipped) {
  log.Expect("at path 'UI/Prefab/Tab' or in UIRepository.");
  log.Expect("Overlay not found.: Nobody");
  EXPECT_FALSE(MenuController::ShowPopup<Tab>());
  Popups().OpenOverlay("Nobody");
  EXPECT_TRUE(Stack().empty());
}

TEST_F(MenuTest, CanvasesSlideAndOnlyTheActiveOneTakesInput) {
  const Node& main = Controller("MainMenuCanvas").GetNode();
  const Node& sub = Controller("SubViewMenuCanvas").GetNode();
  MenuController::SwitchFromToCanvas<DetailPage>(main.Name(), sub.Name());
  // The new canvas starts one full width, 1080, to the right, while the old one will move just
  // half a width, to -540.
  EXPECT_EQ(sub.Child(0).AnchoredPosition().x, 1080);
  // The tab bar is still visible during the slide, but its canvas has already given up input, so
  // the tap changes nothing.
  Fingers().Tap(*FindActive("Mine"));
  EXPECT_FALSE(tabs[2]->IsActiveSelf());
  RunFor(0.1);
  Shot("canvas-slide");
  RunFor(0.5);
  EXPECT_EQ(main.Child(0).AnchoredPosition().x, -540);
  EXPECT_FALSE(main.IsActiveSelf());
  EXPECT_TRUE(FindText("Detail"));

  MenuController::SwitchBackToCanvas(sub.Name(), main.Name());
  RunFor(0.5);
  EXPECT_EQ(main.Child(0).AnchoredPosition().x, 0);
  EXPECT_FALSE(sub.IsActiveSelf());
  Tap("Mine");
  EXPECT_TRUE(tabs[2]->IsActiveSelf());
}

TEST_F(MenuTest, TabsSlideTowardsTheirSide) {
  Kit::Card(*tabs[0], "First", At::Fill(Insets::All(64)), Theme::PopupRadius, Theme::Star);
  Kit::Card(*tabs[2], "Last", At::Fill(Insets::All(64)), Theme::PopupRadius, Theme::Done);
  Tap("Mine");
  RunFor(0.1);
  Shot("tab-slide");
  // Going from the first tab to the third, the old page leaves to the left and the new one enters
  // from the right. The way back from the third to the second reverses this and parks the third at
  // 1080.
  EXPECT_LT(tabs[0]->AnchoredPosition().x, 0);
  EXPECT_GT(tabs[2]->AnchoredPosition().x, 0);
  RunFor(0.5);
  EXPECT_FALSE(tabs[0]->IsActiveSelf());

  Tap("Daily");
  RunFor(0.5);
  EXPECT_EQ(tabs[2]->AnchoredPosition().x, 1080);
  EXPECT_EQ(tabs[1]->AnchoredPosition().x, 0);

  log.Expect("Tab index 5 is out of range.");
  tabs[1]->Get<Tab>()->OpenTabIndex(5);
  // The request comes from a page that is not the current one and is ignored, although index 2
  // exists.
  tabs[0]->Get<Tab>()->OpenTabIndex(2);
  EXPECT_TRUE(tabs[1]->Get<Tab>()->IsCurrent());
}

TEST_F(MenuTest, HighlightLeadsWithTheEdgeInFront) {
  Handle<Node> highlight;
  Controller("MainMenuCanvas").GetNode().AddChild("Headers", [&](Node& row) {
    At::TopBand(120).ApplyTo(row);
    highlight = row.AddChild("Highlight");
    auto& bar = highlight->Add<TabButtonBg>();
    // Each edge has a tween of its own, which lets the two move at different times.
    bar.leftValueTween = highlight->Add<ValueTween>();
    bar.rightValueTween = highlight->Add<ValueTween>();
    for (int index = 0; index < 3; ++index) {
      Node& header = Kit::HitArea(row, fmt::format("Header{}", index), At::Column(index, 3));
      header.Add<ValueTween>();
      header.Add<OpenTabButton>();
    }
  });
  Tap("Header1");
  RunFor(1);
  Tap("Header2");
  RunFor(0.35);
  // Offsets are measured from the middle, with columns 360 wide, so the last header spans 180 to
  // 540. Moving right, the right edge is there after 0.35 seconds while the left is still on its
  // way from -180; it arrives 0.2 seconds later.
  EXPECT_NEAR(highlight->OffsetMax().x, 540, 0.1);
  EXPECT_LT(highlight->OffsetMin().x, 170);
  RunFor(0.2);
  EXPECT_NEAR(highlight->OffsetMin().x, 180, 0.1);
}

TEST_F(MenuTest, ToastFadesByItselfAndLeavesThePopupBeneathAlone) {
  auto* a = MenuController::ShowPopup<NoteA>();
  ShowToast("First");
  RunFor(0.5);
  ShowToast("Picture saved in album");
  // The first toast appeared 2.4 seconds ago and would be fading by now, as the second is after
  // 2.3. Full opacity shows that the second call restarted the time on the same toast.
  RunFor(1.9);
  Shot("toast");
  const auto toasts = Popups().GetOverlays<ToastPopup>();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->bubble->Alpha(), 1);
  EXPECT_TRUE(a->IsOpened() && a->IsCurrent());

  RunFor(0.4);
  Shot("toast-fading");
  EXPECT_LT(toasts[0]->bubble->Alpha(), 0.9f);
  // The toast is still visible here, and the tap has to reach the popup's close button all the
  // same.
  Tap("Close");
  EXPECT_FALSE(a->IsOpened());
  RunFor(1);
  EXPECT_FALSE(toasts[0]->GetNode().IsActiveSelf());
  EXPECT_TRUE(Stack().empty());
}

TEST_F(MenuTest, OpenDataOfAnotherTypeCountsAsNone) {
  log.Expect("ToastPopup Open openData is null");
  // A toast has nothing to show without its own data, so it logs and stays closed, though the
  // pointer returned is valid.
  EXPECT_FALSE(MenuController::ShowPopup<ToastPopup>(NoteOpenData{})->IsOpened());

  auto* restart = MenuController::ShowPopup<RestartGamePopup>(NoteOpenData{});
  // Without usable data there is no restart callback; the button then simply closes the popup.
  TapText("Restart");
  EXPECT_FALSE(restart->IsOpened());
}

TEST_F(MenuTest, RestartPopupRestartsOnlyWhenAsked) {
  int restarts = 0;
  for (const char* answer : {"Cancel", "Restart"}) {
    MenuController::ShowPopup<RestartGamePopup>(ResartGameOverlayOpenData{.OnClickRestartGame = [&] { ++restarts; }});
    // Lies over the popup while the answer is tapped, so a toast of several lines must not block
    // the buttons.
    ShowToast("A longer message, which does not fit on one line of the screen and so has to wrap.");
    RunFor(0.5);
    Shot("restart");
    TapText(answer);
    RunFor(0.5);
    EXPECT_TRUE(Stack().empty());
  }
  EXPECT_EQ(restarts, 1);
}

TEST_F(MenuTest, PromptWithACallbackClosesOnlyWhenTold) {
  // Fetched without being opened, because the texts must be set before the prompt is shown.
  auto& prompt = *Popups().GetOverlay<PromptOverlay>();
  int accepted = 0;
  prompt.SetPromptData("Load Game?", "You have played this picture before.", "Yes", "No", [&] {
    // With a callback, accepting leaves the prompt open until CloseOnAccept is called, here at the
    // second tap. This gives the callback time to finish its work or refuse.
    if (++accepted == 2) prompt.CloseOnAccept();
  });
  Popups().OpenOverlay(&prompt);
  RunFor(0.5);
  Shot("prompt");
  TapText("Yes");
  EXPECT_TRUE(prompt.IsOpened());
  TapText("Yes");
  EXPECT_FALSE(prompt.IsOpened());

  // No callback is passed this time, so the accept button closes the prompt itself. The "No" of
  // the earlier use must not linger on the reused prompt.
  prompt.SetPromptData("Hello", "", "Close", "");
  Popups().OpenOverlay(&prompt);
  RunFor(0.5);
  EXPECT_FALSE(FindText("No"));
  TapText("Close");
  EXPECT_FALSE(prompt.IsOpened());
}

}  // namespace
}  // namespace tesselko
