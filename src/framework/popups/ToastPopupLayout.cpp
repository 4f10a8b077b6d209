#include "engine/ui/layout/ContentSizeFitter.h"
#include "framework/kit/Kit.h"
#include "framework/popups/ToastPopup.h"

namespace tesselko {
namespace {

constexpr float WidestBubble = 920;
// Clear of the game's tray when it has one row. Over a taller one, it rises (ToastPopup::KeepAbove).
constexpr float BubbleHeightAboveBottom = 590;
constexpr Seconds AppearTime = 0.15f;

}  // namespace

void BuildToastPopup(Node& node) {
  auto& toast = node.Stretch().Add<ToastPopup>();
  Kit::FadeInAndOut(toast, AppearTime);

  // The row keeps the bubble as narrow as its text, and squeezes it when that would be too wide.
  Node& row = Kit::Group(node, "Row", At::Bottom({WidestBubble, 0}, BubbleHeightAboveBottom));
  toast.row = row;
  toast.heightAboveBottom = BubbleHeightAboveBottom;
  row.Add<LinearLayout>(AxisX, LinearLayoutOptions{.widths = ChildSize::Preferred});
  Node& bubble = Kit::Box(row, "Bubble", {}, Theme::Ink.WithAlpha(0.94f), 54).GetNode();
  bubble.Add<LinearLayout>(
      AxisY, LinearLayoutOptions{
                 .padding = Insets::Symmetric(52, 27), .widths = ChildSize::Fill, .heights = ChildSize::Preferred});
  bubble.Add<ContentSizeFitter>(FitAxes::Height);
  toast.bubble = bubble.Add<CanvasGroup>();
  toast.txtContent = Kit::Label(bubble, "Text", {}, {}, Theme::Body.Tinted(Color::White()));
}

}  // namespace tesselko
