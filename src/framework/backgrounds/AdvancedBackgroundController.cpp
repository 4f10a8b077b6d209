/*
 * Scales the design size by a single factor, so the picture keeps its shape in every mode.
 * CalculateSize proposes a size for the mode, ScaleToCover reduces it to a factor, and
 * AdjustBackgroundSize clamps that and applies it. Start, Update and the setters all go through
 * AdjustBackgroundSize.
 */
#include "framework/backgrounds/AdvancedBackgroundController.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace tesselko {
namespace {

std::string_view NameOf(FitMode mode) {
  // In the order of FitMode, whose value is the index.
  constexpr std::array Names{"KeepAspectCrop", "KeepAspectFit", "Stretch", "Center"};
  return Names.at(static_cast<std::size_t>(mode));
}

}  // namespace

void AdvancedBackgroundController::Start() {
  backgroundImage = GetNode().Get<Image>();
  if (!backgroundImage) return Log::Error("BackgroundImageController: 未找到Image组件！");
  backgroundImage->SetPreserveAspect(true);
  if (autoAdjustOnStart) AdjustBackgroundSize();
  // Keeps the first Update from adjusting again for the same screen.
  lastScreenSize = GetScreenSize();
}

void AdvancedBackgroundController::Update() {
  if (!autoAdjustOnScreenChange) return;
  const Vec2 screen = GetScreenSize();
  if (std::exchange(lastScreenSize, screen) != screen) AdjustBackgroundSize();
}

void AdvancedBackgroundController::AdjustBackgroundSize() {
  if (!backgroundImage) return;
  const Vec2 screen = GetScreenSize();
  // For a picture of 1920x1080 on a screen of 1080x1920, KeepAspectCrop gives 0.5625, and
  // KeepAspectFit and Stretch about 1.78. At a width of 800, KeepAspectCrop would give 0.42, which
  // `minScale` raises to 0.5, so the picture is then wider than the screen.
  const float scale = Clamp(ScaleToCover(CalculateSize(screen)), minScale, maxScale);
  const Vec2 size = originalSize * scale;
  GetNode().SetSizeDelta(size).SetAnchoredPosition({});
  if (!showDebugInfo) return;
  Log::Info("背景图调整: 模式={}, 屏幕({}x{}), 背景({}x{}), 缩放={:.2f}, 位置=(0.00, 0.00)", NameOf(fitMode), screen.x,
            screen.y, size.x, size.y, scale);
}

void AdvancedBackgroundController::SetFitMode(FitMode mode) {
  fitMode = mode;
  AdjustBackgroundSize();
}

void AdvancedBackgroundController::SetOriginalSize(Vec2 size) {
  originalSize = size;
  AdjustBackgroundSize();
}

void AdvancedBackgroundController::ToggleDebugInfo() {
  showDebugInfo = !showDebugInfo;
  Log::Info("调试信息: {}", showDebugInfo ? "开启" : "关闭");
}

std::string AdvancedBackgroundController::GetDisplayInfo() const {
  const Vec2 screen = GetScreenSize();
  const Vec2 size = GetNode().SizeDelta();
  // The scale is read back from the node's size, so it shows what was applied, after clamping.
  return fmt::format("模式: {}\n屏幕: {}x{}\n背景: {}x{}\n缩放: {:.2f}", NameOf(fitMode), screen.x, screen.y, size.x,
                     size.y, ScaleToCover(size));
}

Vec2 AdvancedBackgroundController::GetScreenSize() const {
  const auto* parentCanvas = GetNode().GetInParents<Canvas>();
  return parentCanvas ? parentCanvas->Scaling().referenceSize.value_or(Screen::Size()) : Screen::Size();
}

Vec2 AdvancedBackgroundController::CalculateSize(Vec2 screen) const {
  switch (fitMode) {
    case FitMode::KeepAspectCrop:
      return originalSize * std::min(screen.x / originalSize.x, screen.y / originalSize.y);
    case FitMode::KeepAspectFit:
      return originalSize * ScaleToCover(screen);
    case FitMode::Stretch:
      return screen;
    case FitMode::Center:
      break;
  }
  return originalSize;
}

}  // namespace tesselko
