#pragma once

#include <string>

#include "Tesselko.h"
#include "engine/ui/Text.h"

namespace tesselko {

// Keeps a plate as wide as the text on it.
class TextContentSizeAdjust : public Component {
public:
  // When unset, the first text at or below the node.
  Handle<Text> associatedText;
  float padding = 20;

protected:
  void Start() override;
  void Update() override;
  void OnRectChanged() override { Adjust(); }

private:
  void Adjust();

  std::string previousText;
};

}  // namespace tesselko
