/*
 * Finds or builds the overlays of one canvas and moves between them. The lookups go through
 * Overlays(), which runs Initialize first, so they work before the controller has woken. Opening
 * puts an overlay on overlaysStack and makes it currentOverlay; closing takes it off, and GoBack
 * then reopens what is on top. The two are separate state: emptying the stack leaves
 * currentOverlay as it was.
 */
#include "framework/menu/MenuController.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "framework/menu/OverlayTemplates.h"
#include "framework/repositories/DataHandler.h"
#include "framework/tween/PositionTween.h"

namespace tesselko {
namespace {

// A registered recipe comes before the one in the UI repository, which is asked only when a
// DataHandler exists.
const NodeTemplate* FindTemplate(const std::type_info& type) {
  if (const NodeTemplate* registered = OverlayTemplates::Load(OverlayTemplates::PathOf(type))) return registered;
  const DataHandler* data = DataHandler::Instance();
  return data ? data->GetUIRepository().GetOverlay(type) : nullptr;
}

}  // namespace

void MenuController::Awake() {
  SetSize();
  Initialize();
}

void MenuController::Initialize() {
  // The flag is set before the work, so a call that comes back here during the collecting returns
  // at once and lists nothing twice.
  if (std::exchange(initialized, true)) return;
  for (MenuOverlay* overlay : GetNode().GetAllInChildren<MenuOverlay>()) overlays.emplace_back(overlay);
  if (GetNode().ChildCount() > 0) tween = GetNode().Child(0).Get<PositionTween>();
  // The tween sits on the first child but is given the canvas node, so sliding the content out
  // hides the whole canvas.
  if (tween) tween->HideNodeWhenBack(GetNode());
  Register();
}

const std::vector<Handle<MenuOverlay>>& MenuController::Overlays() {
  Initialize();
  return overlays;
}

// Also null when the recipe adds no MenuOverlay to its node; the node itself then stays under the
// parent.
MenuOverlay* MenuController::CreateOverlay(const std::type_info& type) {
  const NodeTemplate* recipe = FindTemplate(type);
  if (!recipe) {
    Log::Error("Failed to find prefab for {} at path '{}' or in UIRepository.", TypeName(type),
               OverlayTemplates::PathOf(type));
    return nullptr;
  }
  MenuOverlay* overlay = nullptr;
  Node& parent = panelParentTransform ? *panelParentTransform : GetNode();
  parent.AddChild(recipe->name, [&](Node& node) {
    recipe->build(node);
    node.SetLocalScale(1);
    // Listed before it wakes, so that asking for it from its own Awake builds no second one.
    overlay = node.Get<MenuOverlay>();
    if (overlay) overlays.emplace_back(overlay);
  });
  return overlay;
}

MenuOverlay* MenuController::FindOverlay(std::string_view overlayName) {
  // Searched from the end, so of two overlays with the same name the one listed last is found.
  for (MenuOverlay* overlay : std::views::reverse(Overlays())) {
    if (overlay && overlay->GetNode().Name() == overlayName) return overlay;
  }
  Log::Error("Overlay not found.: {}", overlayName);
  return nullptr;
}

void MenuController::OpenOverlay(MenuOverlay* overlay, AnyOpenData data, bool keepPreviousOpen) {
  if (!overlay) {
    Log::Error("Attempted to open a null overlay.");
    return;
  }
  if (overlay->isPassing) {
    overlay->Open(std::move(data));
    return;
  }
  // Opening the current overlay again adds no second entry. With A on the stack, opening B closes
  // A but leaves its entry, giving A, B, so that GoBack can return to A.
  if (currentOverlay != overlay) {
    const bool closePrevious = !keepPreviousOpen && overlay->closePreviousWhenOpened;
    if (closePrevious && currentOverlay && currentOverlay->IsOpened()) currentOverlay->Close(true);
    overlaysStack.emplace_back(overlay);
  }
  SetCurrentOverlay(*overlay);
  overlay->Open(std::move(data));
}

void MenuController::OpenOverlay(std::string_view overlayName, AnyOpenData data) {
  if (MenuOverlay* overlay = FindOverlay(overlayName)) OpenOverlay(overlay, std::move(data));
}

void MenuController::OpenOverlay(int index, AnyOpenData data) {
  // An index outside the list throws std::out_of_range.
  OpenOverlay(Overlays().at(index).Get(), std::move(data));
}

void MenuController::SetCurrentOverlay(MenuOverlay& screen) {
  currentOverlay = screen;
  // Needed when the last overlay was closed and is opened again: it is still currentOverlay, so
  // OpenOverlay skips its own push. It also gives a default overlay its place on the stack.
  if (overlaysStack.empty()) overlaysStack.emplace_back(screen);
}

void MenuController::SetCurrentOverlay(int index) {
  SetCurrentOverlay(*Overlays().at(index));
}

void MenuController::GoBack(bool animate) {
  CloseCurrent(animate);
  // With a single overlay on the stack, going back closes it and opens nothing.
  if (overlaysStack.empty()) return;
  currentOverlay = overlaysStack.back();
  currentOverlay->Open({});
}

void MenuController::CloseCurrent(bool animate) {
  // Null entries go first, since the top one is dereferenced below.
  std::erase(overlaysStack, nullptr);
  if (overlaysStack.empty()) return;
  MenuOverlay& top = *overlaysStack.back();
  top.Close(animate);
  RemoveFromStack(top);
}

void MenuController::CloseOverlay(MenuOverlay* overlay, bool animate) {
  // Passing overlays do not join the stack through OpenOverlay, so this leaves them alone. It also
  // takes the null that FindOverlay returns for an unknown name.
  if (!overlay || std::ranges::count(overlaysStack, overlay, &Handle<MenuOverlay>::Get) == 0) return;
  if (overlay == currentOverlay) {
    GoBack(animate);
    return;
  }
  RemoveFromStack(*overlay);
  overlay->Close(animate);
}

void MenuController::CloseOverlay(std::string_view overlayName, bool animate) {
  CloseOverlay(FindOverlay(overlayName), animate);
}

void MenuController::RemoveFromStack(const MenuOverlay& overlay) {
  const auto lowest = std::ranges::find(overlaysStack, &overlay, &Handle<MenuOverlay>::Get);
  // An overlay that is not listed is no error: CloseSelf calls this without checking.
  if (lowest != overlaysStack.end()) overlaysStack.erase(lowest);
}

}  // namespace tesselko
