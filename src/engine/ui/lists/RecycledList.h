#pragma once

#include <deque>
#include <functional>

#include "engine/ui/lists/ItemPool.h"
#include "engine/ui/lists/RowExtents.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace engine {

struct RecycledListOptions {
  Insets padding;
  float spacing = 0;
};

// A scrolling list of any length that keeps nodes only for the rows in and near its view.
//
//   auto& list = node.Add<RecycledList>(AxisY);
//   list.AddTemplate({"Row", [](Node& row) { row.SetHeight(160); ... }});
//   list.Init(10'000, *this, [this, &list](int index) {
//     ListItem& row = list.NewItem("Row");
//     ...fill it...
//     return &row;
//   });
//
// A row spans the list crosswise and is as long as its template, the provider or a fitter makes it; rows may differ,
// and may change while shown. Distances count along the list from the view's top or left edge, so a row that has
// begun to leave the view starts at a negative one.
//
// The rows belong to the list: never destroy one. It scrolls with the ScrollRect that its node already has, or adds
// one.
class RecycledList : public Component {
public:
  // Gives the row from NewItem, filled for `index`. Null ends the rows there.
  using Provider = std::function<ListItem*(int index)>;

  explicit RecycledList(Axis axis, const RecycledListOptions& options = {}) : axis(axis), options(options) {}

  // Raised by MoveTo.
  Signal<> onJump;

  Axis GetAxis() const { return axis; }
  // When its onValueChanged reaches a listener, the rows are already in place.
  ScrollRect& Scroll() const { return *scroll; }

  void AddTemplate(NodeTemplate rowTemplate);
  // Shows the first rows before it returns. The provider is called for as long as `owner` lives.
  void Init(int count, const Trackable& owner, Provider rowProvider);
  bool IsInitialized() const { return static_cast<bool>(provider); }
  // Only for the provider. An unknown name throws.
  ListItem& NewItem(std::string_view templateName);

  int RowCount() const { return rowCount; }
  // Refreshes as well. The view stays where it is unless the list now ends before it.
  void SetRowCount(int count);
  // Asks the provider again for every shown row, which keeps its node if it keeps its template.
  void Refresh() { SetRowCount(rowCount); }
  // The empty space after the last row.
  void SetEndPadding(float units);

  // Stops the list with this row starting at `distance`, or as near to that as the list's ends allow.
  void MoveTo(int index, float distance = 0);
  // Moves the view towards the end. Unlike MoveTo it neither stops the list nor keeps it within its ends.
  void ScrollBy(float distance) { scroll->ShiftContent(-Direction() * distance); }
  // `distance` cut to what the view can move without passing an end.
  float Reachable(float distance) const;

  // First to last, those just outside the view included.
  std::vector<ListItem*> ShownRows() const;
  // Null when that row is not shown.
  ListItem* ShownRow(int index) const;

  float ViewLength() const { return scroll->Viewport()->Size()[axis]; }
  // These three answer for any row, with an estimate where rows lie between that were never shown.
  float RowStart(int index) const;
  float RowLength(int index) const;
  // The nearest row if none is there; -1 without rows.
  int RowAt(float distance) const;

protected:
  void OnAdded() override;
  void LateUpdate() override { UpdateRows(); }

private:
  Vec2 Direction() const { return axis == AxisX ? Vec2{1, 0} : Vec2{0, -1}; }
  float StartPadding() const { return axis == AxisX ? options.padding.left : options.padding.top; }
  float EndPadding() const { return axis == AxisX ? options.padding.right : options.padding.bottom; }
  float Scrolled() const { return -glm::dot(scroll->Content()->AnchoredPosition(), Direction()); }
  float ContentLength() const;
  int LastShown() const { return firstShown + static_cast<int>(shown.size()) - 1; }

  // Whatever is found out about the rows' lengths, the `anchor` row stays where it is on screen.
  void UpdateRows(std::optional<int> anchor = {});
  void ApplyRowCount();
  void ReleaseRowsOutOfView();
  void ShowRowsInView(int anchor);
  ListItem* Provide(int index, int anchor);
  void Measure(int index, const Node& row, int anchor);
  void Span(Node& row) const;
  void PlaceRows();

  Axis axis;
  RecycledListOptions options;
  Handle<ScrollRect> scroll;
  Provider provider;
  Life providerOwner;
  ItemPool pool;
  // A row's extent includes the spacing after it.
  RowExtents extents;
  int rowCount = 0;

  std::deque<Handle<ListItem>> shown;
  int firstShown = 0;
  int providing = 0;
  Handle<ListItem> taken;
  bool isUpdating = false;
  bool isStale = false;
};

}  // namespace engine
