#pragma once

#include <functional>

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace tesselko {

// One of the five stars of the rating prompt.
class FavorableStarItem : public Component {
public:
  // A tap calls `action` with `index`, for as long as `owner` lives.
  void Init(const Trackable& owner, std::function<void(int)> action, int index) {
    starIndex = index;
    btn->onClick.Connect(owner, [this, action = std::move(action)] { action(starIndex); });
  }

  void SetSelect(bool selected) { starSelect->SetActive(selected); }
  bool GetIsSelect() const { return starSelect->IsActiveSelf(); }

  Handle<Button> btn;
  Handle<Node> starSelect;

private:
  int starIndex = 0;
};

}  // namespace tesselko
