/*
 * Keeps an index into the options and shows that option's text in the caption. Opening builds the
 * list anew under the root canvas: a scrim whose click closes it, and on that a scrolling panel
 * with a button for each option. Closing destroys the whole list, so its rows are built from the
 * current options and value at each opening.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace engine {
namespace {

// The half shows that there is more to scroll to.
constexpr float MostOptionsInView = 7.5f;
constexpr float ListGapUnits = 12;
constexpr float OptionMarginUnits = 32;

// Climbs past nested canvases, so that the list is not confined to one of them. The node needs a
// canvas above it.
Node& RootCanvasOf(const Node& node) {
  Canvas* canvas = node.GetInParents<Canvas>();
  return canvas->IsRoot() ? canvas->GetNode() : RootCanvasOf(*canvas->GetNode().Parent());
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
  // The open list's buttons hold indices into the old options.
  Close();
  options = std::move(texts);
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int previous = value;
  SetValueWithoutNotify(index);
  if (value != previous) onValueChanged.Emit(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The lower bound is applied last, so with no options the limit of -1 still ends as 0.
  value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
  caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (AcceptsInput() && !IsOpen() && !options.empty()) Open();
}

void Dropdown::Open() {
  Node& canvas = RootCanvasOf(GetNode());
  list = canvas.AddChild("DropdownList").Stretch();
  list->Add<Image>(style.scrim);
  list->Add<Button>().onClick.Connect(*this, &Dropdown::Close);

  const Rect rect = ListRect(canvas);
  Node& panel = list->AddChild("Options").SetSize(rect.Size()).SetLocalPosition(rect.Center());
  panel.Add<Image>(style.background).SetCornerRadius(style.cornerRadius);
  auto& scroll = panel.Add<ScrollRect>(AxisY);
  Node& content = scroll.MakeContent().SetHeight(style.optionHeight * static_cast<float>(options.size()));
  for (int index = 0; index < std::ssize(options); ++index) AddOption(content, index);

  const float centred = (static_cast<float>(value) + 0.5f) * style.optionHeight - rect.height / 2;
  // Row 10 of 20, at 110 each in a panel 825 high, is centred at 10.5 * 110 - 412.5 = 742.5. The
  // clamp keeps the first and last rows from leaving a gap.
  scroll.SetContentPosition({0, Clamp(centred, 0.0f, content.Size().y - rect.height)});
}

void Dropdown::Close() {
  // The handle is cleared first, so a repeated Close does nothing.
  if (Node* node = std::exchange(list, nullptr)) node->Destroy();
}

// Below the control, or above it when only there is room enough.
Rect Dropdown::ListRect(const Node& canvas) const {
  // Measured in the canvas's own space, where the list is placed.
  const Rect own = canvas.LocalToWorld().Inverse().MapBounds(GetNode().WorldRect());
  // One gap parts the list from the control, the other from the canvas's edge.
  const float below = own.y - canvas.LocalRect().y - 2 * ListGapUnits;
  const float above = canvas.LocalRect().YMax() - own.YMax() - 2 * ListGapUnits;
  const float wanted = style.optionHeight * std::min(static_cast<float>(options.size()), MostOptionsInView);
  const float height = std::min(wanted, std::max(below, above));
  // The height is capped by the larger side, so one of them fits. With 300 below, 500 above and
  // 825 wanted, it is 500 and goes above.
  return {own.x, below >= height ? own.y - ListGapUnits - height : own.YMax() + ListGapUnits, own.width, height};
}

void Dropdown::AddOption(Node& content, int index) {
  Node& option = content.AddChild("Option").SetAnchors({0, 1}, {1, 1}).SetSizeDelta({0, style.optionHeight});
  option.SetAnchoredPosition({0, -(static_cast<float>(index) + 0.5f) * style.optionHeight});
  // A clear image gives the whole row something for pointers to hit.
  option.Add<Image>(Color::Clear());
  option.Add<Button>().onClick.Connect(*this, [this, index] {
    // Closing first means that listeners of the new value find the list closed.
    Close();
    SetValue(index);
  });
  option.AddChild("Label")
      .Stretch(Insets::Symmetric(OptionMarginUnits, 0))
      .Add<Text>(options[index], style.text, index == value ? style.chosenTextColor : style.textColor);
}

}  // namespace engine
