#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/NodeTemplate.h"
#include "engine/ui/lists/ListItem.h"

namespace engine {

// The templates of a recycled view and the items it is not showing.
class ItemPool {
public:
  void AddTemplate(NodeTemplate itemTemplate) { templates.push_back(std::move(itemTemplate)); }

  // An active item for entry `index`. It is the one that last showed that entry if it is free, so that a refresh
  // disturbs nothing; a new one is built only when none is free. An unknown name throws.
  ListItem& Take(std::string_view templateName, int index, Node& parent);
  // The item stays active until HideFree, in case it is taken again at once.
  void Release(ListItem* item);
  void HideFree();

private:
  ListItem& Build(std::string_view templateName, Node& parent) const;

  std::vector<NodeTemplate> templates;
  std::vector<Handle<ListItem>> free;
};

}  // namespace engine
