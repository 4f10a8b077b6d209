// The part of MenuController that knows of the other canvases.

#include <map>
#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/ui/Raycaster.h"
#include "framework/menu/MenuController.h"
#include "framework/tween/PositionTween.h"

namespace tesselko {
namespace {

// Of two canvases that swap, the one in front travels a whole width and the one behind it half as far.
constexpr float InFrontWidths = 1;
// Negative is left of the middle. On a canvas 1000 units wide the one in front starts or ends at x
// = 1000 and the one behind at x = -500.
constexpr float BehindWidths = -0.5f;

// Shared by all controllers. The size is that of whichever canvas measured itself last.
struct Canvases {
  std::map<std::string, Handle<MenuController>, std::less<>> controllers;
  Handle<MenuController> active;
  Vec2 sizeDelta;
};

}  // namespace

// A controller that wakes inactive stays in its place but takes no input until SetActive(true).
void MenuController::Register() {
  Global<Canvases>().controllers[GetNode().Name()] = this;
  if (active) {
    SetActiveMenuController(this);
  } else {
    SetTakesInput(false);
  }
}

MenuController* MenuController::Find(std::string_view name) {
  const auto& controllers = Global<Canvases>().controllers;
  const auto found = controllers.find(name);
  return found != controllers.end() ? found->second.Get() : nullptr;
}

// For the switches, which cannot go on without both canvases; Find is for callers that can do
// without.
MenuController& MenuController::Require(std::string_view name) {
  if (MenuController* controller = Find(name)) return *controller;
  throw std::logic_error("There is no canvas named " + std::string{name});
}

MenuController* MenuController::ActiveMenuController() {
  return Global<Canvases>().active;
}

void MenuController::SetActiveMenuController(MenuController* controller) {
  Global<Canvases>().active = controller;
}

Vec2 MenuController::CanvasSizeDelta() {
  return Global<Canvases>().sizeDelta;
}

void MenuController::SetSize() {
  Global<Canvases>().sizeDelta = GetNode().SizeDelta();
}

// A window can be resized, and a switch has given the content a fixed size.
void MenuController::OnRectChanged() {
  // The size is read first, because the next line gives it to the content.
  SetSize();
  if (tween) tween->GetNode().SetSize(CanvasSizeDelta());
}

void MenuController::SetActive(std::string_view name, bool state) {
  if (MenuController* controller = Find(name)) controller->SetActive(state);
}

void MenuController::SetActive(bool state) {
  // Asking for the present state does nothing, so the switches may turn off a canvas that is
  // already off without playing its tween twice.
  if (state == active) return;
  if (state) {
    // The other canvas is sent out before this one takes its place as the active controller. Its
    // own call has a false state and so goes no deeper.
    if (MenuController* other = ActiveMenuController(); other && other != this) other->SetActive(false);
    SetActiveMenuController(this);
    // The node has to be active again before its tween plays. Nothing here hides it on the way
    // out: the tween does so, as set up in Initialize.
    GetNode().SetActive(true);
  }
  if (tween) state ? tween->PlayForward(false) : tween->PlayBackward(false);
  active = state;
  SetTakesInput(state);
}

void MenuController::SetTakesInput(bool value) {
  if (auto* raycaster = GetNode().Get<Raycaster>()) raycaster->SetEnabled(value);
}

// Puts the content back in the middle at the full canvas size, the size that the slide distances
// are reckoned from.
void MenuController::CentreContent() {
  if (tween) tween->GetNode().Place({0.5f, 0.5f}, {}, CanvasSizeDelta());
}

// The away place is the tween's start and the middle its end, so playing forward brings the
// content in and playing backward takes it out. It must be set before SetActive plays the tween.
void MenuController::SetAwayPosition(float widths) {
  if (!tween) return;
  tween->from = {widths * CanvasSizeDelta().x, 0};
  tween->to = {};
}

MenuController& MenuController::SlideForward(std::string_view fromCanvasName, std::string_view toCanvasName,
                                             bool hasAnim) {
  // Both are looked up before anything moves, so an unknown name throws with the canvases
  // unchanged.
  MenuController& target = Require(toCanvasName);
  MenuController& source = Require(fromCanvasName);
  target.CentreContent();
  source.CentreContent();
  if (hasAnim) {
    target.SetAwayPosition(InFrontWidths);
    source.SetAwayPosition(BehindWidths);
  }
  // Has to come before SetActive, which makes the target itself the active controller.
  target.enteredFrom = ActiveMenuController();
  target.SetActive(true);
  // Does nothing if the source was the active canvas, as the line above has already sent it out.
  // It matters when another canvas was active.
  source.SetActive(false);
  return target;
}

void MenuController::SwitchFromToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName,
                                        std::string_view overlayName, AnyOpenData data, bool hasAnim) {
  SlideForward(fromCanvasName, toCanvasName, hasAnim).OpenOverlay(overlayName, std::move(data));
}

// The mirror of SlideForward: here the source is in front and leaves by a whole width, while the
// target returns from half a width on the left. The target's enteredFrom stays as it was.
MenuController& MenuController::SwitchBackToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName) {
  MenuController& source = Require(fromCanvasName);
  MenuController& target = Require(toCanvasName);
  source.CentreContent();
  target.CentreContent();
  source.SetAwayPosition(InFrontWidths);
  target.SetAwayPosition(BehindWidths);
  source.SetActive(false);
  target.SetActive(true);
  return target;
}

}  // namespace tesselko
