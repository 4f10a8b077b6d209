#pragma once

#include "framework/kit/TextLook.h"

// The game's look by name. Sizes are canvas units; every canvas is at least 1080 x 1920 of them.
namespace tesselko::Theme {

constexpr Color Page = Color::Hex(0xF6F5F8);
constexpr Color Card = Color::White();
constexpr Color Ink = Color::Hex(0x26252B);
constexpr Color QuietInk = Color::Hex(0x636363);
// For icons and marks that should hardly be noticed.
constexpr Color FaintInk = Color::Hex(0x9C9AA6);
constexpr Color Accent = Color::Hex(0x2F7DF6);
constexpr Color AccentTint = Color::Hex(0xE4EEFE);
constexpr Color Star = Color::Hex(0xFFB81F);
constexpr Color StarTint = Color::Hex(0xFFF3D6);
constexpr Color Done = Color::Hex(0x2DB56B);
constexpr Color Alert = Color::Hex(0xF2545B);
// Placeholders, tracks and dividers.
constexpr Color Muted = Color::Hex(0xE7E5EC);
constexpr Color Scrim = Color::Black().WithAlpha(0.55f);
constexpr Color Shadow = Color::Hex(0x231F45, 0.12f);

constexpr float Margin = 32;
constexpr float Gap = 24;
constexpr float TileRadius = 28;
constexpr float PopupRadius = 48;
constexpr float ButtonHeight = 132;
// Nothing to tap is smaller.
constexpr float TouchSize = 110;
constexpr float HeaderHeight = 160;
constexpr float TabBarHeight = 168;
// How far a colour runs on beyond the safe area: further than any notch or system bar reaches.
constexpr float SafeAreaBleed = 400;

constexpr Seconds SlideTime = 0.3f;
constexpr Seconds FadeTime = 0.25f;

// All are centred and wrap, then shrink, to fit their box.
constexpr TextLook Title{{.face = FontFace::Display, .size = 64, .bold = true}, Ink};
constexpr TextLook Heading = Title.Sized(48);
constexpr TextLook Number = Title.Sized(44).OneLine();
constexpr TextLook ButtonText = Title.Sized(48).OneLine();
constexpr TextLook Body{{.size = 40}, Ink};
constexpr TextLook QuietBody = Body.Tinted(QuietInk);
constexpr TextLook Caption = QuietBody.Sized(32);

}  // namespace tesselko::Theme
