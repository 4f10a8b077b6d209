/*
 * Rebuilds the row of images for each new text: the old nodes are destroyed first, then one is
 * made for each character, in order. An empty text leaves no images.
 */
#include "framework/controls/NumTextComponent.h"

#include "engine/ui/Image.h"

namespace tesselko {

void NumTextComponent::SetNumText(std::string_view numStr) {
  ClearNumText();
  for (const char character : numStr) {
    Node& digit = digitTemplate.Instantiate(GetNode());
    digit.GetOrAdd<Image>().SetSprite(SpriteOf(character));
    digit.SetActive(true);
    numTextObjects.emplace_back(digit);
  }
}

void NumTextComponent::ClearNumText() {
  // The list is emptied before the nodes go, and a handle whose node is already gone is skipped.
  for (const auto& digit : std::exchange(numTextObjects, {})) {
    if (digit) digit->Destroy();
  }
}

const Sprite& NumTextComponent::SpriteOf(char character) const {
  if (character == '+') return addSprite;
  return numSprites[character >= '0' && character <= '9' ? character - '0' : 0];
}

}  // namespace tesselko
