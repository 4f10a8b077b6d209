#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

// The look of a drop-down's open list.
struct DropdownStyle {
  TextStyle text;
  Color textColor = Color::Black();
  Color chosenTextColor = Color::Black();
  Color background = Color::White();
  Color scrim = Color::Black().WithAlpha(0.25f);
  float cornerRadius = 0;
  float optionHeight = 110;
};

// Shows one of several texts. A click opens a scrolling list of them over everything else on its canvas; a click
// on an option or beside the list closes it.
class Dropdown : public Control {
public:
  explicit Dropdown(Text& caption, const DropdownStyle& style = {}) : caption(caption), style(style) {}

  // Only when the value really changes, by click or by code.
  Signal<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options; }
  // Closes the list and keeps the value as far as there is such an option.
  void SetOptions(std::vector<std::string> texts);

  int Value() const { return value; }
  // The index is clamped.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return list != nullptr; }
  void OnPointerClick(const PointerEvent&) override;

protected:
  void OnDisable() override { Close(); }

private:
  void Open();
  void Close();
  Rect ListRect(const Node& canvas) const;
  void AddOption(Node& content, int index);

  Handle<Text> caption;
  DropdownStyle style;
  std::vector<std::string> options;
  int value = 0;
  Handle<Node> list;
};

}  // namespace engine
