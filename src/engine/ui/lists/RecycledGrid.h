#pragma once

#include <functional>
#include <map>

#include "engine/ui/lists/ItemPool.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace engine {

struct RecycledGridOptions {
  // They share the width.
  int columns = 1;
  float cellHeight = 100;
  Vec2 spacing;
  Insets padding;
};

// A vertically scrolling grid of equal cells that keeps nodes only for those in its view. It is used like a
// RecycledList.
class RecycledGrid : public Component {
public:
  // Gives the cell from NewItem, filled for `index`. Null leaves the cell empty.
  using Provider = std::function<ListItem*(int index, int row, int column)>;

  explicit RecycledGrid(const RecycledGridOptions& options) : options(options) {}

  ScrollRect& Scroll() const { return *scroll; }

  void AddTemplate(NodeTemplate cellTemplate) { pool.AddTemplate(std::move(cellTemplate)); }
  // Shows the first cells before it returns. The provider is called for as long as `owner` lives.
  void Init(int count, const Trackable& owner, Provider cellProvider);
  bool IsInitialized() const { return static_cast<bool>(provider); }
  // Only for the provider. An unknown name throws.
  ListItem& NewItem(std::string_view templateName) { return pool.Take(templateName, providing, *scroll->Content()); }

  // Refreshes as well. Not to be called by the provider.
  void SetCellCount(int count);
  void Refresh() { SetCellCount(cellCount); }
  // In order of index.
  std::vector<ListItem*> ShownCells() const;

protected:
  void OnAdded() override;

private:
  float RowPitch() const { return options.cellHeight + options.spacing.y; }
  void UpdateCells();
  void Place(Node& cell, int row, int column) const;

  RecycledGridOptions options;
  Handle<ScrollRect> scroll;
  Provider provider;
  Life providerOwner;
  ItemPool pool;
  int cellCount = 0;
  std::map<int, Handle<ListItem>> shown;
  int providing = 0;
};

}  // namespace engine
