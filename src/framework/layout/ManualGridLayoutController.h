#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "Tesselko.h"
#include "engine/scene/NodeTemplate.h"

namespace tesselko {

// A grid of pooled items in FitUtils::picCount columns. The items are scaled to their cells, not resized, so a
// template is designed once at the base size.
class ManualGridLayoutController : public Component {
public:
  // Shows one item for each element and lets `bindAction` fill it. Does nothing until the three references are set.
  template <class T>
  void Build(const std::vector<T>& data,
             const std::type_identity_t<std::function<void(Node&, const T&)>>& bindAction = {}) {
    BuildItems(data.size(), [&](Node& item, std::size_t index) {
      if (bindAction) bindAction(item, data[index]);
    });
  }
  void RefreshLayout();

  float CurrentScale() const { return currentScale; }
  int CurrentColumnCount() const { return currentColumnCount; }

  // Its width is shared out.
  Handle<Node> scrollViewport;
  // The items' parent, whose height is fitted to them.
  Handle<Node> content;
  NodeTemplate itemTemplate;
  float baseItemWidth = 512;
  float baseItemHeight = 512;
  float horizontalSpacing = 24;
  float verticalSpacing = 32;
  float paddingTop = 32;
  float paddingBottom = 32;
  float paddingLeft = 32;
  float paddingRight = 32;

protected:
  void OnEnable() override { RefreshLayout(); }
  void OnRectChanged() override { RefreshLayout(); }

private:
  void BuildItems(std::size_t count, const std::function<void(Node&, std::size_t)>& bind);

  std::vector<Handle<Node>> activeItems;
  float currentScale = 1;
  int currentColumnCount = 2;
};

}  // namespace tesselko
