/*
 * Builds the strip for PieceCountStrip: a band with the row of counts, a lens over its middle with
 * the same row enlarged, and a line of dots below. The handles are filled after the component is
 * added, so its Awake, which reads them, must not run before the building is done. The two rows
 * share one pitch and one travel, which lets a single normalised position drive both.
 */
#include "engine/ui/Gradient.h"
#include "framework/controls/CenterItemScrollRect.h"
#include "framework/kit/Kit.h"
#include "screens/game/PieceCounts.h"
#include "screens/game/chooser/PieceCountStrip.h"

namespace tesselko {
namespace {

constexpr float Pitch = 228;
constexpr float PieceSize = 200;
// A tint of the lens's own colour, so that the counts beside it read as choices and not as disabled.
constexpr Color PieceColor = Theme::AccentTint;
constexpr Color PieceNumberColor = Color::Hex(0x3A6FC4);
constexpr Color DotColor = Color::Hex(0xDEDCE6);

constexpr Vec2 LensSize{248, 224};
constexpr float LensNumberSize = 92;
constexpr float LensCaptionHeight = 48;
constexpr float LensCaptionMargin = 28;
constexpr Color LensHighlight = Color::Hex(0x5AA0FF);

constexpr float DotSize = 14;
constexpr float DotPitch = 32;
constexpr float DotsHeight = 56;

float FromMiddle(int index, float pitch) {
  // Six items have their middle at 2.5, so with a pitch of 228 index 0 lies at -570, index 2 at
  // -114 and index 5 at 570.
  return (index - (DifficultyCount - 1) / 2.0f) * pitch;
}

// Long enough to bring the first count and the last to the middle of the view, however wide that is.
Node& BuildContent(ScrollRect& view) {
  // The inset of -570 makes the content 1140 wider than its view. A fifth of that travel is 228,
  // one pitch, so position index / 5 centres that count.
  return At::Fill(Insets::Symmetric(FromMiddle(0, Pitch), 0)).ApplyTo(view.MakeContent());
}

void BuildCounts(PieceCountStrip& strip, Node& band) {
  Node& view = Kit::Group(band, "Counts");
  strip.smallScrollView = view.Add<ScrollRect>(AxisX);
  strip.centerItemScrollRect = view.Add<CenterItemScrollRect>();

  Node& content = BuildContent(*strip.smallScrollView);
  for (int index = 0; index < DifficultyCount; ++index) {
    const std::string count = std::to_string(PieceCounts[index]);
    // PieceCountStrip takes the sibling index as the count's index, so the items must be made in
    // the order of PieceCounts and have no other siblings.
    Node& item = Kit::HitArea(content, count, At::Center({Pitch, LensSize.y}, {FromMiddle(index, Pitch), 0}));
    Kit::Art(item, "Piece", At::Center(Vec2{PieceSize}), "game/piece", PieceColor);
    Kit::Label(item, "Count", At::Fill(), count, Theme::Number.Sized(52).Tinted(PieceNumberColor));
  }
}

void BuildLens(PieceCountStrip& strip, Node& band) {
  Node& lens = Kit::Group(band, "Lens", At::Center(LensSize));
  // A drag that begins on the lens moves the strip under it.
  lens.Add<CanvasGroup>().SetBlocksRaycasts(false);
  Kit::Shadow(lens, At::Fill(), Theme::PopupRadius, Kit::Primary.shadow);
  Kit::Box(lens, "Face", At::Fill(), Color::White(), Theme::PopupRadius)
      .GetNode()
      .Add<Gradient>(LensHighlight, Theme::Accent);
  Kit::Label(lens, "Unit", At::BottomBand(LensCaptionHeight, LensCaptionMargin, Theme::Gap), "pieces"_loc,
             Theme::Caption.OneLine().Tinted(Color::White()));

  strip.bigScrollView = Kit::Group(lens, "Enlarged", At::Fill({.bottom = LensCaptionHeight})).Add<ScrollRect>(AxisX);
  Node& content = BuildContent(*strip.bigScrollView);
  for (int index = 0; index < DifficultyCount; ++index) {
    Kit::Label(content, "Count", At::Center(LensSize, {FromMiddle(index, Pitch), 0}),
               std::to_string(PieceCounts[index]), Theme::Number.Sized(LensNumberSize).Tinted(Color::White()));
  }
}

void BuildDots(PieceCountStrip& strip, Node& dots) {
  for (int index = 0; index < DifficultyCount; ++index) {
    const Placement place = At::Anchor({0.5f, 0}, Vec2{DotSize}, {FromMiddle(index, DotPitch), 0});
    Node& dot = Kit::Pill(dots, "Dot", place, DotColor).GetNode();
    // Added in order, since SetViewByIndex uses the position in maskGroup. The inset of -2 makes
    // the mark 18 across on a dot of 14.
    strip.maskGroup.emplace_back(Kit::Pill(dot, "Chosen", At::Fill(Insets::All(-2)), Theme::Accent).GetNode());
  }
}

}  // namespace

void BuildPieceCountStrip(Node& node) {
  auto& strip = node.SetHeight(LensSize.y + DotsHeight).Add<PieceCountStrip>();
  Node& band = Kit::Group(node, "Band", At::TopBand(LensSize.y));
  BuildCounts(strip, band);
  BuildLens(strip, band);
  BuildDots(strip, Kit::Group(node, "Dots", At::BottomBand(DotsHeight)));
}

}  // namespace tesselko
