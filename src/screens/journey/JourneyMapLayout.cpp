#include "screens/journey/JourneyMapLayout.h"

#include "engine/ui/RectMask.h"
#include "framework/kit/Kit.h"
#include "screens/journey/JourneyBeacon.h"
#include "screens/journey/JourneyHorizon.h"
#include "screens/journey/JourneyPath.h"

namespace tesselko {
namespace {

// Shares of the tab's height, from the bottom. The path fades out between the first two.
constexpr float HazeBottomShare = 0.555f;
constexpr float HazeTopShare = 0.63f;

// The art of a bend is drawn to these: it runs from one side to the other while it climbs two steps.
constexpr float SwayWidth = 250;
constexpr float StepRise = 150;
constexpr float GroupHeight = JourneyPanel::StepsPerGroup * StepRise;
// From the map's bottom to the middle of its first step.
constexpr float EndMargin = 190;

constexpr float IconSize = 176;
constexpr float AheadSize = 168;
constexpr float HaloSize = 214;
constexpr Vec2 PinSize{76, 96};
constexpr float PinHeight = 142;

// Its bottom edge runs through the middle of its first step.
Node& PlaceGroup(Node& node) {
  return node.Place({0.5f, 0}, {0, EndMargin}, {2 * SwayWidth, GroupHeight});
}

Image& AddBend(Node& segment, std::string name, std::string_view art, bool isSecond) {
  const Sprite sprite = Sprite::Load(art);
  Node& node = Kit::Group(segment, std::move(name), At::Center(sprite.size, {0, isSecond ? StepRise : -StepRise}));
  return node.SetLocalScale({isSecond ? -1 : 1, 1}).Add<Image>(sprite);
}

void BuildPath(Node& node) {
  auto& path = PlaceGroup(node).Add<JourneyPath>();
  path.line1 = AddBend(node, "Line1", "journey/bend_line", false);
  path.line2 = AddBend(node, "Line2", "journey/bend_line", true);
  path.path1 = AddBend(node, "Path1", "journey/bend_path", false);
  path.path2 = AddBend(node, "Path2", "journey/bend_path", true);
}

void AddCurrentMarker(JourneyStepItem& step) {
  Node& marker = Kit::Group(step.GetNode(), "Current");
  Image& ripple = Kit::Pill(marker, "Ripple", At::Center(Vec2{HaloSize}), Color::White());
  Kit::Pill(marker, "Halo", At::Center(Vec2{HaloSize}), Color::White().WithAlpha(0.6f));
  Node& pin = Kit::Art(marker, "Pin", At::Center(PinSize, {0, PinHeight}), "journey/pin_edge").GetNode();
  step.markerImage = Kit::Art(pin, "Face", At::Fill(), "journey/pin_face");
  marker.Add<JourneyBeacon>(ripple, pin);
  step.currentMarker = marker;
}

void BuildStep(Node& node) {
  auto& step = node.Add<JourneyStepItem>();
  AddCurrentMarker(step);
  step.defaultStepIcon = Kit::Art(node, "Ahead", At::Center(Vec2{AheadSize}), "journey/step_ahead").GetNode();
  step.stepIcon = Kit::Group(node, "Icon").Add<RawImage>();
  step.finishIcon = Kit::Art(node, "Finished", At::Center({76, 76}), "journey/tick");
  step.levelText = Kit::Label(node, "Level", At::Center({104, 90}, {0, 4}), "", Theme::Number.Sized(66));
}

void BuildStepGroup(Node& node) {
  constexpr std::array<float, JourneyPanel::StepsPerGroup> Sides{-1, 0, 1, 0};
  PlaceGroup(node);
  for (int i = 0; i < std::ssize(Sides); ++i) {
    const Vec2 middle{Sides[i] * SwayWidth, static_cast<float>(i) * StepRise - GroupHeight / 2};
    BuildStep(Kit::Group(node, "Step", At::Center(Vec2{IconSize}, middle)));
  }
}

RawImage& AddScenery(Node& page, std::string name) {
  auto& image = Kit::Group(page, std::move(name)).Add<RawImage>(Sprite::Load("journey/backdrop").texture);
  image.SetCropToFill(true);
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

void BuildJourneyMap(JourneyPanel& panel, Node& page, float bottomInset) {
  panel.bgImage = AddScenery(page, "Background");

  // The viewport is only the part that is in plain sight, so that its middle is where the eye rests.
  Node& map = Kit::HitArea(page, "Map");
  Node& clip = Kit::Group(map, "Clip", {{0, 0}, {1, HazeTopShare}, {}, {}});
  clip.Add<RectMask>();
  Node& viewport = Kit::Group(clip, "Viewport", {{0, 0}, {1, HazeBottomShare / HazeTopShare}, {0, bottomInset}, {}});
  panel.contentParent = Kit::Group(viewport, "Content", At::BottomBand(0)).SetPivot({0.5f, 0});
  panel.stepsParent = Kit::Group(*panel.contentParent, "Steps");
  panel.scrollRect = map.Add<ScrollRect>(AxisY);
  panel.scrollRect->SetContent(*panel.contentParent);
  panel.pathTemplate = {"Path", BuildPath};
  panel.stepGroupTemplate = {"Group", BuildStepGroup};

  AddScenery(page, "Horizon").GetNode().Add<JourneyHorizon>(*panel.bgImage, HazeBottomShare, HazeTopShare);
}

}  // namespace tesselko
