/*
 * Keeps a contiguous run of row nodes around the view and learns row lengths as rows are shown.
 * Scrolling, LateUpdate and the setters lead to UpdateRows, which applies a new count, releases
 * distant rows, fills both ends through Provide and finally places everything. Each measured
 * length can shift the rows after it, so Measure scrolls by the same amount to hold an anchor row
 * still. Positions are therefore written only at the end, when lengths and scroll offset have
 * settled.
 */
#include "engine/ui/lists/RecycledList.h"

#include "engine/core/ScopeExit.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

// Rows are filled this far outside the view, which gives their pictures a head start.
constexpr float LookAheadUnits = 200;

}  // namespace

void RecycledList::OnAdded() {
  scroll = GetNode().Get<ScrollRect>();
  if (!scroll) scroll = GetNode().Add<ScrollRect>(axis);
  if (!scroll->Content()) scroll->MakeContent();
  scroll->onValueChanged.Connect(*this, [this](Vec2) { UpdateRows(); });
}

void RecycledList::AddTemplate(NodeTemplate rowTemplate) {
  // Spanned first, so that the template builds at the row's real width.
  pool.AddTemplate({std::move(rowTemplate.name), [this, build = std::move(rowTemplate.build)](Node& row) {
                      Span(row);
                      build(row);
                    }});
}

void RecycledList::Init(int count, const Trackable& owner, Provider rowProvider) {
  provider = std::move(rowProvider);
  providerOwner = owner.GetLife();
  SetRowCount(count);
}

ListItem& RecycledList::NewItem(std::string_view templateName) {
  // Remembered until Provide knows whether the provider has delivered this row.
  taken = pool.Take(templateName, providing, *scroll->Content());
  return *taken;
}

void RecycledList::SetRowCount(int count) {
  rowCount = std::max(count, 0);
  // When the provider calls this, UpdateRows returns at once and the running update sees the flag
  // in its loop.
  isStale = true;
  UpdateRows();
}

void RecycledList::SetEndPadding(float units) {
  (axis == AxisX ? options.padding.right : options.padding.bottom) = units;
  UpdateRows();
}

void RecycledList::MoveTo(int index, float distance) {
  scroll->StopMovement();
  index = Clamp(index, 0, std::max(extents.Count() - 1, 0));
  // The second round corrects the first by what showing the rows has told about their lengths.
  for (int round = 0; round < 2; ++round) {
    ScrollBy(Reachable(RowStart(index) - distance));
    // Anchoring on the target keeps it in place while the rows around it are measured.
    UpdateRows(index);
  }
  onJump.Emit();
}

float RecycledList::Reachable(float distance) const {
  // With content 1000, view 400 and 500 scrolled, asking for 300 yields 100. For a view pulled
  // past an end, even a distance of 0 yields the way back.
  return Clamp(Scrolled() + distance, 0.0f, std::max(ContentLength() - ViewLength(), 0.0f)) - Scrolled();
}

std::vector<ListItem*> RecycledList::ShownRows() const {
  return {shown.begin(), shown.end()};
}

ListItem* RecycledList::ShownRow(int index) const {
  return index >= firstShown && index <= LastShown() ? shown[index - firstShown].Get() : nullptr;
}

float RecycledList::RowStart(int index) const {
  return extents.Start(Clamp(index, 0, extents.Count())) - Scrolled() + StartPadding();
}

float RecycledList::RowLength(int index) const {
  return index >= 0 && index < extents.Count() ? extents.Length(index) - options.spacing : 0;
}

int RecycledList::RowAt(float distance) const {
  return extents.Count() > 0 ? extents.RowAt(Scrolled() - StartPadding() + distance) : -1;
}

float RecycledList::ContentLength() const {
  // The last row's extent includes a spacing that is not shown; the limit of 0 covers a list
  // without rows.
  return StartPadding() + std::max(extents.Start(extents.Count()) - options.spacing, 0.0f) + EndPadding();
}

void RecycledList::UpdateRows(std::optional<int> anchor) {
  if (isUpdating || !providerOwner.IsAlive()) return;
  isUpdating = true;
  const ScopeExit done{[this] { isUpdating = false; }};

  // A provider that changes the count is answered by another round.
  do {
    if (std::exchange(isStale, false)) ApplyRowCount();
    ReleaseRowsOutOfView();
    // The row at the view's edge is the anchor, or the nearest shown one if that row has no node
    // yet.
    const int steady = shown.empty() ? RowAt(0) : Clamp(RowAt(0), firstShown, LastShown());
    if (extents.Count() > 0) ShowRowsInView(std::min(anchor.value_or(steady), extents.Count() - 1));
  } while (isStale);

  PlaceRows();
  pool.HideFree();
}

void RecycledList::ApplyRowCount() {
  // Released before any row is asked for, so that Take can hand each entry its former node.
  for (ListItem* row : std::exchange(shown, {})) pool.Release(row);

  const bool shrinks = rowCount < extents.Count();
  // An anchor equal to the new count is valid: it stands for the end of the last row.
  const int anchor = Clamp(RowAt(0), 0, rowCount);
  const float before = extents.Start(anchor);
  extents.SetCount(rowCount);
  ScrollBy(extents.Start(anchor) - before);
  // Only a move towards the start is made here, for a view left beyond the new end.
  if (shrinks) ScrollBy(std::min(Reachable(0), 0.0f));
}

// Past an end the rows are those of that end, so a hard pull does not empty the list.
void RecycledList::ReleaseRowsOutOfView() {
  // The next row's start is where this one ends, spacing included. Reachable(0) shifts the test to
  // the nearest end when the view is past it.
  while (!shown.empty() && RowStart(firstShown + 1) < Reachable(0) - LookAheadUnits) {
    pool.Release(shown.front());
    shown.pop_front();
    ++firstShown;
  }
  while (!shown.empty() && RowStart(LastShown()) > Reachable(0) + ViewLength() + LookAheadUnits) {
    pool.Release(shown.back());
    shown.pop_back();
  }
}

void RecycledList::ShowRowsInView(int anchor) {
  // Shown rows are measured again on each update, since their size may have changed since the last
  // one.
  for (int index = firstShown; index <= LastShown(); ++index)
    Measure(index, shown[index - firstShown]->GetNode(), anchor);

  if (shown.empty()) {
    firstShown = RowAt(0);
    ListItem* row = Provide(firstShown, anchor);
    if (!row) return;
    shown.emplace_back(row);
  }
  // Tested afresh for each row, because providing one replaces an estimate with a length and may
  // scroll.
  while (LastShown() + 1 < extents.Count() &&
         RowStart(LastShown() + 1) < Reachable(0) + ViewLength() + LookAheadUnits) {
    ListItem* row = Provide(LastShown() + 1, anchor);
    if (!row) break;
    shown.emplace_back(row);
  }
  while (firstShown > 0 && RowStart(firstShown) > Reachable(0) - LookAheadUnits) {
    ListItem* row = Provide(firstShown - 1, anchor);
    if (!row) break;
    shown.emplace_front(row);
    --firstShown;
  }
}

ListItem* RecycledList::Provide(int index, int anchor) {
  providing = index;
  // A row that the provider takes and then does not deliver, by choice or by exception, goes back.
  const ScopeExit putBack{[this] { pool.Release(std::exchange(taken, nullptr)); }};
  // Once the count has changed, no more rows are requested in this round; the null ends the
  // filling loops.
  ListItem* row = isStale ? nullptr : provider(index);
  if (!row) return nullptr;
  // The row is delivered, so putBack now releases null, which the pool ignores.
  taken = nullptr;
  Span(row->GetNode());
  // The width must be set first and the layout run next, or Measure would read a length from
  // before the row was filled.
  Layout::Rebuild(row->GetNode());
  Measure(index, row->GetNode(), anchor);
  return row;
}

void RecycledList::Measure(int index, const Node& row, int anchor) {
  const float before = extents.Start(anchor);
  extents.Measure(index, row.Size()[axis] + options.spacing);
  // If the rows before the anchor prove 60 longer than assumed, its start moves by 60 and the view
  // follows. A change after the anchor needs no scrolling.
  ScrollBy(extents.Start(anchor) - before);
}

void RecycledList::Span(Node& row) const {
  const Insets& padding = options.padding;
  const Vec2 size = row.Size();
  row.SetPivot({0.5f, 0.5f});
  if (axis == AxisX) {
    // Across the list the anchors stretch, so the size is a difference from the content's: minus
    // both paddings. Along it the row keeps its own length.
    row.SetAnchors({0, 0}, {0, 1}).SetSizeDelta({size.x, -padding.top - padding.bottom});
  } else {
    row.SetAnchors({0, 1}, {1, 1}).SetSizeDelta({-padding.left - padding.right, size.y});
  }
}

void RecycledList::PlaceRows() {
  Layout::SetSize(*scroll->Content(), axis, ContentLength());
  const Insets& padding = options.padding;
  // Unequal paddings move the middle: 30 left and 10 right put it 10 to the right. The component
  // along the list is overwritten below.
  Vec2 position = Vec2{padding.left - padding.right, padding.bottom - padding.top} / 2.0f;
  for (int index = firstShown; index <= LastShown(); ++index) {
    // Half the row's length is added because Span has put the pivot in its centre.
    position[axis] = Direction()[axis] * (StartPadding() + extents.Start(index) + RowLength(index) / 2);
    shown[index - firstShown]->GetNode().SetAnchoredPosition(position);
  }
}

}  // namespace engine
