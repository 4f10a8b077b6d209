#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LinearLayout.h"
#include "framework/kit/Placement.h"
#include "framework/kit/Theme.h"
#include "framework/localization/Localize.h"

namespace tesselko::Kit {

// What a label says: "Play"_loc is translated and follows the language, a plain string is shown as it is.
struct Words {
  Words() = default;
  Words(TextKey key) : text(key.key), isKey(true) {}
  Words(std::string text) : text(std::move(text)) {}
  Words(const char* text) : text(text) {}

  std::string text;
  bool isKey = false;
};

// Every function of the kit adds one named child to `parent` and gives its main part; GetNode() leads to the node.
// Only controls, cards, picture frames and HitArea catch pointers.

Node& Group(Node& parent, std::string name, const Placement& place = At::Fill());
// Invisible, but it catches pointers.
Node& HitArea(Node& parent, std::string name, const Placement& place = At::Fill());

Image& Box(Node& parent, std::string name, const Placement& place, Color color, float radius = 0);
// With half-round ends; a disc when it is square.
Image& Pill(Node& parent, std::string name, const Placement& place, Color color);
// The soft shadow of a box of this place and radius. Add it just before the box.
Image& Shadow(Node& parent, const Placement& place, float radius, Color color = Theme::Shadow);
// A box over its shadow: the children "Shadow" and "Face", which a layout group on the card leaves alone.
Node& Card(Node& parent, std::string name, const Placement& place, float radius = Theme::TileRadius,
           Color color = Theme::Card);

// From assets/art, as in "common/star", fitted into the place without stretching.
Image& Art(Node& parent, std::string name, const Placement& place, std::string_view sprite,
           Color tint = Color::White());
// A glyph of the icon font, such as "settings", as high as the place.
Text& Icon(Node& parent, std::string name, const Placement& place, std::string icon, Color color = Theme::Ink);

// A label made from a key rewrites itself whenever it is shown, so change that kind with SetWords and not SetText.
Text& Label(Node& parent, std::string name, const Placement& place, const Words& words,
            const TextLook& look = Theme::Body);
void SetWords(Text& label, const Words& words);

// Its children side by side, or one below another, centred unless `alignment` says otherwise. Labels in a row are as
// wide as their text; in a column they span its width and are as high as their text.
Node& Row(Node& parent, std::string name, const Placement& place, float spacing = Theme::Gap,
          Vec2 alignment = {0.5f, 0.5f});
Node& Column(Node& parent, std::string name, const Placement& place, float spacing = Theme::Gap,
             Vec2 alignment = {0.5f, 0.5f});

// A star and, beside it, the number that this gives. The star is as high as the place.
Text& StarAmount(Node& parent, std::string name, const Placement& place, std::string amount,
                 const TextLook& look = Theme::Number);
// Turns for as long as it is shown.
Node& Spinner(Node& parent, std::string name, const Placement& place = At::Center({96, 96}),
              Color color = Theme::Accent);

}  // namespace tesselko::Kit
