#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Tesselko.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/NodeTemplate.h"

namespace tesselko {

// Writes a number with one image for each character. A layout group on the node places them.
class NumTextComponent : public Component {
public:
  // Builds a node with an Image.
  NodeTemplate digitTemplate;
  std::array<Sprite, 10> numSprites;
  Sprite addSprite;

  // What is neither a digit nor a plus sign shows as 0.
  void SetNumText(std::string_view numStr);
  void ClearNumText();

private:
  const Sprite& SpriteOf(char character) const;

  std::vector<Handle<Node>> numTextObjects;
};

}  // namespace tesselko
