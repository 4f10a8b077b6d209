/*
 * Writes a whole percentage into its label, which must be set first: 42 becomes "42%".
 */
#pragma once

#include <fmt/format.h>

#include "Tesselko.h"
#include "engine/ui/Text.h"

namespace tesselko {

class PuzzleProgressWidget : public Component {
public:
  void SetValue(int percent) { label->SetText(fmt::format("{}%", percent)); }

  Handle<Text> label;
};

}  // namespace tesselko
