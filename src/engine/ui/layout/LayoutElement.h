#pragma once

#include <optional>

#include "engine/ui/layout/LayoutController.h"

namespace engine {

// A node's own wishes towards the group it is in.
//
//   icon.Add<LayoutElement>().SetPreferredWidth(64).SetPreferredHeight(64);
class LayoutElement : public LayoutController {
public:
  std::optional<float> PreferredSize(Axis axis) const { return axis == AxisX ? width : height; }
  // A size given here is never squeezed.
  LayoutElement& SetPreferredWidth(float value) { return Change(width, value); }
  LayoutElement& SetPreferredHeight(float value) { return Change(height, value); }

  // Its share of the room that a LinearLayout has left over.
  float Flex() const { return flex; }
  LayoutElement& SetFlex(float value) { return Change(flex, value); }

  // An ignored node, such as a background, keeps its own anchors and takes no room.
  bool IsIgnored() const { return ignored; }
  LayoutElement& SetIgnored(bool value = true) { return Change(ignored, value); }

private:
  template <class Field, class Value>
  LayoutElement& Change(Field& field, Value value) {
    field = value;
    SetDirty();
    return *this;
  }

  std::optional<float> width;
  std::optional<float> height;
  float flex = 0;
  bool ignored = false;
};

}  // namespace engine
