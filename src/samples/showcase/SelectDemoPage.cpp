#include "engine/ui/Canvas.h"
#include "framework/kit/Kit.h"
#include "samples/showcase/ShowcasePages.h"
#include "screens/tutorials/NewbieSelectPuzzleView.h"

namespace tesselko::Showcase {

// The demonstration needs the whole screen, so it is built on the canvas, once, and outlives this page.
void BuildSelectDemoPage(Node& page) {
  Button& play = Kit::PillButton(page, "Play", At::Center({720, Theme::ButtonHeight}), "Play the demonstration",
                                 Kit::Primary, "play_arrow");
  play.onClick.Connect(page, [&page] {
    Node& canvas = page.GetInParents<Canvas>()->GetNode();
    if (!canvas.Find("SelectDemo")) canvas.AddChild("SelectDemo", BuildNewbieSelectPuzzleView);
    canvas.GetInChildren<NewbieSelectPuzzleView>()->OpenView();
  });
}

}  // namespace tesselko::Showcase
