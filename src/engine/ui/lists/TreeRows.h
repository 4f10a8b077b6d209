#pragma once

#include <optional>
#include <vector>

namespace engine {

class RecycledList;

// Turns a RecycledList into a tree: groups that each have a header row and, while expanded, child rows.
// All row numbers are the list's.
class TreeRows {
public:
  struct Place {
    int group = 0;
    // None on the group's header.
    std::optional<int> child;

    bool operator==(const Place&) const = default;
  };

  // The copy of a header that stays at the top of the view while its children scroll by.
  struct StickyHeader {
    int group = 0;
    // How far the end of the group has pushed it out of the view.
    float pushedBy = 0;
  };

  // `leadingRows` of the list come before the first group and belong to none.
  explicit TreeRows(int leadingRows = 0) : leadingRows(leadingRows) {}

  void Clear() { groups.clear(); }
  void AddGroup(int childRows, bool expanded = true) { groups.push_back({childRows, expanded}); }
  int GroupCount() const { return static_cast<int>(groups.size()); }
  bool IsExpanded(int group) const { return groups.at(group).expanded; }
  void SetExpanded(int group, bool expanded) { groups.at(group).expanded = expanded; }

  // What to give the list, leading rows included.
  int RowCount() const { return HeaderRow(GroupCount()); }
  int HeaderRow(int group) const;
  // None for a leading row and past the end.
  std::optional<Place> PlaceOf(int row) const;

  // None unless the view's first edge cuts through a group that is showing children.
  std::optional<StickyHeader> FindStickyHeader(const RecycledList& list, float headerLength) const;

private:
  struct Group {
    int childRows;
    bool expanded;

    int Rows() const { return 1 + (expanded ? childRows : 0); }
  };

  int leadingRows;
  std::vector<Group> groups;
};

}  // namespace engine
