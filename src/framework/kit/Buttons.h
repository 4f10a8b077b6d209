#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/kit/Basics.h"

namespace tesselko::Kit {

struct ButtonLook {
  Color face;
  Color ink;
  // Clear for none.
  Color shadow = Color::Clear();
};

// The one strong button of a screen.
constexpr ButtonLook Primary{Theme::Accent, Color::White(), Theme::Accent.WithAlpha(0.32f)};
constexpr ButtonLook Secondary{Theme::AccentTint, Theme::Accent};
// For what earns the player something.
constexpr ButtonLook Rewarding{Theme::Done, Color::White(), Theme::Done.WithAlpha(0.32f)};
// White, to stand on a page or a picture.
constexpr ButtonLook Raised{Theme::Card, Theme::Ink, Theme::Shadow};
// Just the words or the icon.
constexpr ButtonLook Bare{Color::Clear(), Theme::QuietInk};

// Every button here shrinks under the finger and clicks, and its hit area is grown to Theme::TouchSize.

// Makes any node a button.
Button& Pressable(Node& node);

// The children are "Face" and the row "Content", with "Icon", if there is one, and "Label".
Button& PillButton(Node& parent, std::string name, const Placement& place, const Words& words,
                   const ButtonLook& look = Primary, std::string icon = {});
// Says that a video is the price.
Button& VideoButton(Node& parent, std::string name, const Placement& place, const Words& words);
// Round, with the children "Face" and "Icon".
Button& IconButton(Node& parent, std::string name, const Placement& place, std::string icon,
                   const ButtonLook& look = Raised);

// Of a PillButton.
Text& LabelOf(const Button& button);

constexpr Vec2 SwitchSize{132, 76};
// Makes no sound of its own.
Toggle& Switch(Node& parent, std::string name, const Placement& place, bool isOn = false);

}  // namespace tesselko::Kit
