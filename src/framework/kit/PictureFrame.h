#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "framework/kit/Basics.h"

namespace tesselko {

// A round-cornered picture, cropped to fill its node, that shows a placeholder until it has a texture.
class PictureFrame : public Component {
public:
  PictureFrame(Node& placeholder, RawImage& picture) : placeholder(placeholder), picture(picture) {}

  // Null brings the placeholder back.
  void SetPicture(TexturePtr texture, bool fadeIn = true);
  void Clear() { SetPicture(nullptr); }
  const TexturePtr& GetTexture() const { return picture->GetTexture(); }

  // For code that fades the picture by its own rules.
  RawImage& Picture() const { return *picture; }
  Node& Placeholder() const { return *placeholder; }

private:
  Handle<Node> placeholder;
  Handle<RawImage> picture;
  Tween fade;
};

namespace Kit {

PictureFrame& Picture(Node& parent, std::string name, const Placement& place, float radius = Theme::TileRadius);

}  // namespace Kit

}  // namespace tesselko
