#pragma once

#include <string>

#include "framework/kit/Buttons.h"

namespace tesselko {

enum class ListState { Ready, Loading, Empty, Failed };

// What stands in for a list that has nothing to show. It starts Ready, which shows nothing.
class ListStateView : public Component {
public:
  ListStateView(Node& loading, Node& empty, Node& failed) : loading(loading), empty(empty), failed(failed) {}

  ListState State() const { return state; }
  void Show(ListState value) {
    state = value;
    loading->SetActive(state == ListState::Loading);
    empty->SetActive(state == ListState::Empty);
    failed->SetActive(state == ListState::Failed);
  }

  // The button of the failed state.
  Signal<> onRetry;

private:
  Handle<Node> loading;
  Handle<Node> empty;
  Handle<Node> failed;
  ListState state = ListState::Ready;
};

namespace Kit {

// It needs about 700 units of height.
ListStateView& ListStates(Node& parent, std::string name, const Placement& place,
                          const Words& emptyTitle = "Nothing here yet"_loc, const Words& emptyText = {});

}  // namespace Kit

}  // namespace tesselko
