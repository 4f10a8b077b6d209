/*
 * Measures frames even while hidden, and shows the figures in a panel that a long gesture switches
 * on and off and one finger can drag. While visible, Update works on `overlayRect` in a fixed
 * order: the drag moves it, new text resizes it, the clamp brings it back on screen, and only then
 * is it copied to the node. That rectangle has y growing downwards from the top of the screen,
 * while touches and the safe area have it growing upwards.
 */
#include "framework/diagnostics/RuntimeFpsOverlay.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"

namespace tesselko {
namespace {

constexpr double DisplayRefreshSeconds = 0.1;
constexpr int SortingOrder = 32767;
constexpr float DotsPerFontPixel = 5.5f;
constexpr int SmallestFontPixels = 30;
constexpr int LargestFontPixels = 48;
constexpr Vec2 TextMarginPixels{22, 12};
constexpr Vec2 PanelSlackPixels{18, 12};
constexpr float ScreenMarginPixels = 12;
constexpr Color PanelColor = Color::Black().WithAlpha(0.72f);

Vec2 ScreenToGuiPosition(Vec2 screenPosition) {
  return {screenPosition.x, Screen::Size().y - screenPosition.y};
}

}  // namespace

void RuntimeFpsOverlay::CreateRuntimeOverlay() {
  if (!Scenes::Find<RuntimeFpsOverlay>())
    Scenes::PersistentRoot().AddChild("RuntimeFpsOverlay").Add<RuntimeFpsOverlay>();
}

void RuntimeFpsOverlay::Awake() {
  Scenes::KeepAcrossScenes(GetNode());
  GetNode().AddChild("RuntimeFpsOverlayInput", [this](Node& canvas) { BuildPanel(canvas); });
}

void RuntimeFpsOverlay::BuildPanel(Node& canvas) {
  canvas.Add<Canvas>(SortingOrder, CanvasScaling{.referenceSize = std::nullopt});
  canvas.Add<Raycaster>();
  // Only the canvas is switched off, not the node above it that holds this component, so Update
  // goes on and can still notice the gesture.
  canvas.SetActive(false);
  inputBlockerRect = canvas.AddChild("InputBlocker").Place({0, 1}, {}, {});
  inputBlockerRect->Add<Image>(PanelColor);

  // A screen of 220 dpi gets 40 pixels; one of 440 would get 80 and is held to 48.
  const int fontPixels = Clamp(RoundToInt(Screen::Dpi() / DotsPerFontPixel), SmallestFontPixels, LargestFontPixels);
  const TextStyle style{.size = static_cast<float>(fontPixels), .align = HorizontalAlign::Left, .wrap = false};
  label = inputBlockerRect->AddChild("Label")
              .Stretch(Insets::Symmetric(TextMarginPixels.x, TextMarginPixels.y))
              .Add<Text>("", style, Color::White());
}

void RuntimeFpsOverlay::Update() {
  UpdateMeasurements();
  if (toggleGesture.Update(Time::UnscaledDelta())) {
    isVisible = !isVisible;
    // Drops what was gathered while hidden, this frame included. The refresh clock restarts too,
    // so the text from the last showing stays up for about a tenth of a second.
    if (isVisible) ResetMeasurements();
    SetInputBlockerVisible(isVisible);
  }
  if (!isVisible) return;

  UpdateDragInput();
  UpdateDisplay();
  ClampOverlayToSafeArea();
  SyncInputBlockerRect();
}

void RuntimeFpsOverlay::SetInputBlockerVisible(bool visible) {
  // Switches the canvas above the panel, and with it the raycaster.
  inputBlockerRect->Parent()->SetActive(visible);
}

void RuntimeFpsOverlay::ResetMeasurements() {
  statistics.ResetMeasurements();
  lastDisplayUpdateTime = Time::UnscaledNow();
}

void RuntimeFpsOverlay::UpdateMeasurements() {
  const double now = Time::UnscaledNow();
  statistics.AddFrameTimestamp(now);
  if (const auto timing = Application::LastFrameTiming()) statistics.AddFrameTiming(*timing);
  if (!isVisible || now - lastDisplayUpdateTime < DisplayRefreshSeconds) return;
  lastDisplayUpdateTime = now;
  // While there is too little to describe, the previous text stays.
  if (auto text = statistics.Describe()) displayContent = std::move(*text);
}

void RuntimeFpsOverlay::UpdateDisplay() {
  if (label->GetText() == displayContent) return;
  label->SetText(displayContent);
  const Vec2 textSize{label->PreferredWidth(), label->PreferredHeight()};
  // The top left corner stays put, so the panel grows to the right and downwards. A text of 300 by
  // 200 pixels makes a panel of 362 by 236.
  overlayRect = Rect::FromMinSize(overlayRect.Min(), textSize + 2.0f * TextMarginPixels + PanelSlackPixels);
}

void RuntimeFpsOverlay::UpdateDragInput() {
  const std::span<const Touch> touches = Input::Touches();
  // A second finger ends the drag, and lifting it does not resume it, because a drag starts only
  // with a touch that has just begun.
  if (touches.size() != 1 || !touches[0].IsPressed()) return dragOffset.reset();

  const Vec2 point = ScreenToGuiPosition(touches[0].position);
  if (touches[0].phase == TouchPhase::Began) BeginDrag(point);
  MoveOverlay(point);
}

void RuntimeFpsOverlay::BeginDrag(Vec2 pointerPosition) {
  // Keeps the finger's distance from the corner, so the panel does not jump to the finger. A touch
  // that begins outside sets no offset and moves nothing.
  if (overlayRect.Contains(pointerPosition)) dragOffset = pointerPosition - overlayRect.Min();
}

void RuntimeFpsOverlay::MoveOverlay(Vec2 pointerPosition) {
  if (dragOffset) overlayRect = Rect::FromMinSize(pointerPosition - *dragOffset, overlayRect.Size());
}

// On a screen too small for the panel, its top left stays in view.
void RuntimeFpsOverlay::ClampOverlayToSafeArea() {
  const Rect room = Screen::SafeArea().Shrunk(Insets::All(ScreenMarginPixels));
  // The top of the safe area is its largest y, but the smallest one here: on a screen 2000 pixels
  // high, 1900 becomes 100.
  const Vec2 lowest = ScreenToGuiPosition({room.x, room.YMax()});
  const Vec2 highest = lowest + room.Size() - overlayRect.Size();
  overlayRect = Rect::FromMinSize(glm::max(glm::min(overlayRect.Min(), highest), lowest), overlayRect.Size());
}

void RuntimeFpsOverlay::SyncInputBlockerRect() {
  // The node's y grows upwards, hence the minus sign.
  inputBlockerRect->SetAnchoredPosition({overlayRect.x, -overlayRect.y}).SetSizeDelta(overlayRect.Size());
}

}  // namespace tesselko
