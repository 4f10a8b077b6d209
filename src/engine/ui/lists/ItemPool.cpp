/*
 * Lends out list items by template and entry index, and builds one when no free item fits.
 * Released items stay in the free list, still active, until Take removes them or HideFree
 * deactivates their nodes, so a view calls HideFree after its last Take.
 */
#include "engine/ui/lists/ItemPool.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

ListItem& ItemPool::Take(std::string_view templateName, int index, Node& parent) {
  // Failing its own item, an entry takes the one least likely to be asked for by a neighbour.
  const auto merit = [&](const Handle<ListItem>& item) {
    if (!item || item->templateName != templateName) return -1;
    // With items 3 and 9 free, entry 4 rates them 1 and 5 and takes 9, which leaves 3 for its own
    // entry. An emptied handle or another template rates -1 and is never taken.
    return item->index == index ? std::numeric_limits<int>::max() : std::abs(item->index - index);
  };
  const auto best = std::ranges::max_element(free, {}, merit);
  const bool isRecycled = best != free.end() && merit(*best) >= 0;
  ListItem& item = isRecycled ? **best : Build(templateName, parent);
  if (isRecycled) free.erase(best);

  item.index = index;
  item.GetNode().SetActive(true);
  return item;
}

void ItemPool::Release(ListItem* item) {
  if (item) free.emplace_back(item);
}

void ItemPool::HideFree() {
  for (const auto& item : free) {
    if (item) item->GetNode().SetActive(false);
  }
}

ListItem& ItemPool::Build(std::string_view templateName, Node& parent) const {
  const auto found = std::ranges::find(templates, templateName, &NodeTemplate::name);
  if (found == templates.end())
    throw std::invalid_argument(parent.Path() + " has no template " + std::string{templateName});
  return found->Instantiate(parent).Add<ListItem>(found->name);
}

}  // namespace engine
