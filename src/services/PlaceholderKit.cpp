#include "services/PlaceholderKit.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"

namespace tesselko::PlaceholderKit {
namespace {

// Canvas units.
constexpr Vec2 DesignSize{1080, 1920};
constexpr float CardWidth = 880;
constexpr float CardPadding = 48;
constexpr float CardCorner = 48;
constexpr float PanelCorner = 28;
constexpr float TitleHeight = 90;
constexpr float ButtonHeight = 132;

constexpr float EntranceScale = 0.9f;
constexpr Seconds EntranceTime = 0.2f;

constexpr float PressedScale = 0.95f;
constexpr Seconds PressTime = 0.08f;

// Starts with a function that returns the text unchanged, so Localize works before SetTranslator
// has been called.
struct Translator {
  std::function<std::string(std::string_view)> translate = [](std::string_view text) { return std::string{text}; };
};

class ShrinkingButton final : public Button {
  void OnPointerDown(const PointerEvent&) override { ScaleTo(PressedScale); }
  void OnPointerUp(const PointerEvent&) override { ScaleTo(1); }

  void ScaleTo(float scale) {
    // A quick tap releases the button before the 0.08 seconds of shrinking are over. Without this,
    // the old tween and the new one would both set the scale.
    KillTweens(GetNode());
    TweenScale(GetNode(), scale, PressTime).SetUnscaledTime();
  }
};

Node& AddRow(Node& card, std::string name, float top, float height) {
  // Hangs the row from the top centre of the card, with y pointing up, hence the minus. Its width
  // is 880 - 2 * 48 = 784.
  return card.AddChild(std::move(name)).Place({0.5f, 1}, {0, -top}, {CardWidth - 2 * CardPadding, height});
}

}  // namespace

// The function must not be empty, since Localize calls it without a check. Texts already on screen
// keep their wording.
void SetTranslator(std::function<std::string(std::string_view)> translate) {
  Global<Translator>().translate = std::move(translate);
}

std::string Localize(std::string_view english) {
  return Global<Translator>().translate(english);
}

Node& AddCanvas(std::string name, Layer layer) {
  // Whichever side is shorter than designed decides, so a card always fits.
  const bool isWide = Screen::Size().x / Screen::Size().y > DesignSize.x / DesignSize.y;
  Node& node = Scenes::PersistentRoot().AddChild(std::move(name));
  // The layer's number becomes the canvas's order: 30000 for a banner, 30001 for a full-screen ad
  // and 30002 for the consent form, which therefore lies on top.
  node.Add<Canvas>(static_cast<int>(layer), CanvasScaling{DesignSize, isWide ? 1.0f : 0.0f});
  node.Add<Raycaster>();
  return node;
}

Node& AddCard(Node& canvas, Color backdrop, float height) {
  // Added before the card, so that it lies behind it.
  canvas.AddChild("Backdrop").Stretch().Add<Image>(backdrop);
  Node& card = canvas.AddChild("Card").SetSize({CardWidth, height}).SetLocalScale(EntranceScale);
  card.Add<Image>(Color::White()).SetCornerRadius(CardCorner);
  TweenScale(card, 1.0f, EntranceTime).SetUnscaledTime();
  return card;
}

Node& AddIllustration(Node& card, std::string icon, float height) {
  // The gap above equals the one at the sides. A panel 300 high ends 348 below the card's top, so
  // the next row has to start lower than that.
  Node& panel = AddRow(card, "Illustration", CardPadding, height);
  panel.Add<Image>(AccentTint).SetCornerRadius(PanelCorner);
  panel.AddChild("Icon").Stretch().Add<Text>(std::move(icon), TextStyle{.face = FontFace::Icons, .size = height / 2},
                                             Accent);
  return panel;
}

Text& AddTitle(Node& card, std::string text, float top) {
  return AddRow(card, "Title", top, TitleHeight)
      .Add<Text>(std::move(text), TextStyle{.face = FontFace::Display, .size = 64, .bold = true}, Ink);
}

Text& AddBody(Node& card, std::string text, float top, float height) {
  return AddRow(card, "Body", top, height).Add<Text>(std::move(text), TextStyle{}, QuietInk);
}

Button& AddButton(Node& card, std::string name, std::string label, float top, Emphasis emphasis) {
  const bool strong = emphasis == Emphasis::Strong;
  Node& node = AddRow(card, std::move(name), top, ButtonHeight);
  node.Add<Image>(strong ? Accent : AccentTint).SetCornerRadius(Image::FullyRound);
  node.AddChild("Label").Stretch().Add<Text>(std::move(label),
                                             TextStyle{.face = FontFace::Display, .size = 48, .bold = true},
                                             strong ? Color::White() : Accent);
  return node.Add<ShrinkingButton>();
}

}  // namespace tesselko::PlaceholderKit
