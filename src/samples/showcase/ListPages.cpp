/*
 * Builds two scrolling pages whose rows are supplied on request: a list is given templates that
 * build the nodes, and a callback that takes an item for an index and fills it in. The plain page
 * ties a flat list to a slider in both directions. The folding page keeps a TreeRows beside its
 * list, which turns a list index into a group and perhaps a child. The tree is the source of the
 * row count, so it changes first and the list follows. Both pages share BuildRow and FilledRow.
 */
#include <fmt/core.h>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/lists/RecycledList.h"
#include "engine/ui/lists/TreeRows.h"
#include "framework/kit/Kit.h"
#include "samples/showcase/ShowcasePages.h"

namespace tesselko::Showcase {
namespace {

constexpr int RowCount = 10'000;
constexpr int GroupCount = 40;
constexpr float RowHeight = 140;
constexpr float HeaderHeight = 120;
constexpr float SliderRoom = 150;
constexpr RecycledListOptions ListOptions{.padding = {Theme::Margin, Theme::Gap, Theme::Margin, 0}, .spacing = 16};
constexpr Color Swatches[] = {Theme::Accent, Theme::Done, Theme::Star, Theme::Alert};

// Leaves the label empty and the swatch in a default colour, since FilledRow sets both for its
// index. It finds the swatch by node name and the label by being a Text, so a second Text here
// could be mistaken for it.
void BuildRow(Node& row) {
  row.SetHeight(RowHeight);
  Kit::Box(row, "Face", At::Fill(), Theme::Card, Theme::TileRadius);
  Kit::Pill(row, "Swatch", At::Left({72, 72}, Theme::Margin), Theme::Accent);
  Kit::Label(row, "Label", At::Fill({.left = 136, .right = Theme::Margin}), "", Theme::Body.Left());
}

ListItem* FilledRow(RecycledList& list, int colour, std::string text) {
  ListItem& row = list.NewItem("Row");
  // Wraps round the four swatches: colour 5 gives 5 % 4 = 1, which is Theme::Done.
  row.GetNode().Find("Swatch")->Get<Image>()->SetColor(Swatches[colour % std::size(Swatches)]);
  row.GetNode().GetInChildren<Text>()->SetText(std::move(text));
  return &row;
}

Slider& AddSlider(Node& page) {
  Node& node = Kit::HitArea(page, "Slider", At::BottomBand(SliderRoom, 0, 72));
  Node& track = Kit::Pill(node, "Track", At::MiddleBand(16), Theme::Muted).GetNode();
  Node& fill = Kit::Pill(track, "Fill", At::Fill(), Theme::Accent).GetNode();
  // A child of the fill, so it travels with the fill's right end. The -32 is half its width of 64
  // and centres it on that end.
  Kit::Pill(fill, "Knob", At::Right({64, 64}, -32), Theme::Accent);
  auto& slider = node.Add<Slider>();
  slider.SetFill(fill);
  return slider;
}

// Groups of rows that fold, with the header of the one at the top held in view.
class FoldingList : public Component {
protected:
  void Awake() override {
    list = Kit::Group(GetNode(), "Rows").Add<RecycledList>(AxisY, ListOptions);
    list->AddTemplate({"Row", BuildRow});
    list->AddTemplate({"Header", [this](Node& header) { BuildHeader(header); }});
    stickyHeader = Kit::Group(list->GetNode(), "StickyHeader", At::TopBand(HeaderHeight, 0, Theme::Margin));
    BuildHeader(*stickyHeader);

    // Groups hold 3, 4, 5 and 6 items in turn, so 40 of them make 180 items. They must all be
    // added before Init reads the row count.
    for (int group = 0; group < GroupCount; ++group) tree.AddGroup(3 + group % 4);
    list->Init(tree.RowCount(), *this, [this](int index) { return Provide(index); });
    list->Scroll().onValueChanged.Connect(*this, [this](Vec2) { PlaceStickyHeader(); });
  }

private:
  // The group that a header shows at present. A click reads it from here, because the same node
  // can be filled again for another group after its button was connected.
  struct Header : Component {
    int group = 0;
  };

  void BuildHeader(Node& node) {
    Kit::Box(node.SetHeight(HeaderHeight), "Face", At::Fill(), Theme::Page).SetRaycastTarget(true);
    Kit::Label(node, "Title", At::Fill({.left = 8}), "", Theme::Heading.Left());
    Kit::Icon(node, "Arrow", At::Right({64, 64}, 8), "expand_more", Theme::QuietInk);
    node.Add<Button>().onClick.Connect(*this, [this, &header = node.Add<Header>()] { Fold(header.group); });
  }

  void FillHeader(Node& node, int group) const {
    node.Get<Header>()->group = group;
    node.Find("Title")->Get<Text>()->SetText(fmt::format("Group {}", group + 1));
    node.Find("Arrow")->SetLocalRotation(tree.IsExpanded(group) ? 180 : 0);
  }

  ListItem* Provide(int index) const {
    const auto [group, child] = tree.PlaceOf(index).value();
    // A place without a child is a header. Both numbers count from 0, so group 0 with child 2
    // reads "Item 1.3". The group picks the colour, which a group's rows therefore share.
    if (child) return FilledRow(*list, group, fmt::format("Item {}.{}", group + 1, *child + 1));
    ListItem& header = list->NewItem("Header");
    FillHeader(header.GetNode(), group);
    return &header;
  }

  void Fold(int group) {
    // Measured before the tree changes, so that the header can be put back where it was pressed. A
    // negative start becomes 0: a header pressed in its sticky form, with its own row already
    // scrolled past, lands at the top.
    const float distance = std::max(list->RowStart(tree.HeaderRow(group)), 0.0f);
    tree.SetExpanded(group, !tree.IsExpanded(group));
    list->SetRowCount(tree.RowCount());
    list->MoveTo(tree.HeaderRow(group), distance);
  }

  void PlaceStickyHeader() {
    const auto sticky = tree.FindStickyHeader(*list, HeaderHeight);
    stickyHeader->SetActive(sticky.has_value());
    if (!sticky) return;
    FillHeader(*stickyHeader, sticky->group);
    stickyHeader->SetAnchoredPosition({0, sticky->pushedBy - HeaderHeight / 2});
  }

  TreeRows tree;
  Handle<RecycledList> list;
  Handle<Node> stickyHeader;
};

}  // namespace

void BuildListPage(Node& page) {
  auto& list = Kit::Group(page, "Rows", At::Fill({.bottom = SliderRoom})).Add<RecycledList>(AxisY, ListOptions);
  list.AddTemplate({"Row", BuildRow});
  list.Init(RowCount, page,
            [&list](int index) { return FilledRow(list, index, fmt::format("Row {} of {}", index + 1, RowCount)); });

  Slider& slider = AddSlider(page);
  ScrollRect& scroll = list.Scroll();
  // The two run in opposite directions, so a slider at 0.25 puts the scroll at 0.75.
  slider.onValueChanged.Connect(scroll, [&scroll](float value) { scroll.SetVerticalNormalizedPosition(1 - value); });
  // Sets the slider without its signal, which would otherwise send the value straight back to the
  // scroll.
  scroll.onValueChanged.Connect(slider, [&slider](Vec2 position) { slider.SetValueWithoutNotify(1 - position.y); });
}

void BuildTreePage(Node& page) {
  page.Add<FoldingList>();
}

}  // namespace tesselko::Showcase
