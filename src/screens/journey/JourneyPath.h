#pragma once

#include <string_view>

#include "Tesselko.h"
#include "engine/ui/Image.h"
#include "framework/util/ColorUtils.h"

namespace tesselko {

// The path under one group of steps: a bend from its first step to its third, and one from there to the next group.
// The lines lie beneath the paths, and show as their edges and dashes.
class JourneyPath : public Component {
public:
  // Both take an HTML colour.
  void SetLineColor(std::string_view color) { Tint(*line1, *line2, color); }
  void SetPathColor(std::string_view color) { Tint(*path1, *path2, color); }

  // Leaves out a bend that leads to no step. `count` runs from this group's first step to the end of the journey.
  void SetStepsAhead(int count) {
    for (const auto& image : {line1, path1}) image->SetEnabled(count > 1);
    for (const auto& image : {line2, path2}) image->SetEnabled(count > 3);
  }

  Handle<Image> line1;
  Handle<Image> line2;
  Handle<Image> path1;
  Handle<Image> path2;

private:
  static void Tint(Image& first, Image& second, std::string_view color) {
    first.SetColor(ColorUtils::ParseHexColor(color));
    second.SetColor(first.GetColor());
  }
};

}  // namespace tesselko
