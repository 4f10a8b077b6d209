#pragma once

#include "Tesselko.h"
#include "engine/scene/NodeTemplate.h"

namespace tesselko {

// One dot for each page of a carousel, as children of its node, which lays them out. The current one is wide.
class PageDots : public Component {
public:
  // Adds or removes dots at the end until there are `count`.
  void ResetDots(int count);
  void AppendDots(int count);
  void RemoveDots(int count);
  void SetCurrent(int page);

  // Has the children "DotNormal" and "DotSelect".
  NodeTemplate mDotTemplate;

private:
  std::vector<Handle<Node>> dots;
};

}  // namespace tesselko
