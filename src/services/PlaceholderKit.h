#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The few widgets that the stand-ins draw with. A real service brings its own, so these owe nothing to the game's kit.
// `top` is the distance below the top of the card.
namespace tesselko::PlaceholderKit {

constexpr Color Ink = Color::Hex(0x26252B);
constexpr Color QuietInk = Color::Hex(0x636363);
constexpr Color Accent = Color::Hex(0x2F7DF6);
constexpr Color AccentTint = Color::Hex(0xE6EFFE);

enum class Layer { Banner = 30000, FullScreenAd, ConsentForm };
enum class Emphasis { Strong, Quiet };

// Gives the player's wording of an English text. Until one is set, the stand-ins speak English.
void SetTranslator(std::function<std::string(std::string_view)> translate);
std::string Localize(std::string_view english);

// A canvas above all of the game's, which survives scene loads. Its maker destroys it.
Node& AddCanvas(std::string name, Layer layer);
// Covers the canvas with `backdrop`, which takes every touch, and centres a white card on it.
Node& AddCard(Node& canvas, Color backdrop, float height);

// A tinted panel across the top of the card, with one large icon.
Node& AddIllustration(Node& card, std::string icon, float height);
Text& AddTitle(Node& card, std::string text, float top);
Text& AddBody(Node& card, std::string text, float top, float height);
Button& AddButton(Node& card, std::string name, std::string label, float top, Emphasis emphasis);

}  // namespace tesselko::PlaceholderKit
