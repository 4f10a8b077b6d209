#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// Marks a row of a recycled list or a cell of a recycled grid. The same node shows many entries in turn.
class ListItem : public Component {
public:
  explicit ListItem(std::string templateName) : templateName(std::move(templateName)) {}

  // The entry it shows, or showed last.
  int Index() const { return index; }

  // These are the provider's to use. They stay as they are when the item is recycled.
  bool isInitialized = false;
  int itemId = 0;
  int userValue = 0;

private:
  friend class ItemPool;

  std::string templateName;
  int index = 0;
};

}  // namespace engine
