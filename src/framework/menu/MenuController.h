#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/menu/MenuOverlay.h"
#include "saves/Settings.h"

namespace tesselko {

class PositionTween;

// Runs the overlays of one canvas: finds or builds them, opens them and keeps their back stack. Of the canvases that
// are switched between, one at a time is active and takes input; a switch slides their first children sideways.
//
// Controllers are found by the names of their nodes, which Settings::InternalAppSettings holds. A name belongs to
// the controller that took it last.
class MenuController : public Component {
public:
  // ---- Between canvases

  // Null when no controller has that name, or it is not a T.
  template <class T = MenuController>
  static T* GetMenuController(std::string_view name) {
    return dynamic_cast<T*>(Find(name));
  }
  static MenuController* ActiveMenuController();
  static void SetActiveMenuController(MenuController* controller);
  // An unknown name does nothing.
  static void SetActive(std::string_view name, bool state);

  // Opens a T on the popup canvas. Null when there is no such canvas or no such popup.
  template <class T>
  static T* ShowPopup(AnyOpenData openData = {}) {
    MenuController* popups = Find(Settings::InternalAppSettings::PopupMenuControllerName());
    return popups ? popups->OpenOverlay<T>(std::move(openData)) : nullptr;
  }

  // The new canvas comes in from the right. Without `hasAnim` both slide as they last did. Every switch throws
  // std::logic_error unless both canvases exist.
  template <class T>
  static T* SwitchFromToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName, AnyOpenData data = {},
                               bool hasAnim = true) {
    return SlideForward(fromCanvasName, toCanvasName, hasAnim).OpenOverlay<T>(std::move(data));
  }
  static void SwitchFromToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName,
                                 std::string_view overlayName, AnyOpenData data = {}, bool hasAnim = true);

  // The old canvas leaves to the right.
  static MenuController& SwitchBackToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName);
  template <class T>
  static T* SwitchBackToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName, AnyOpenData data) {
    return SwitchBackToCanvas(fromCanvasName, toCanvasName).OpenOverlay<T>(std::move(data));
  }

  // Slides this canvas in, sending the active one out, or slides it out and then hides it.
  virtual void SetActive(bool state);
  // The canvas that was active at the last SwitchFromToCanvas to this one, whichever that call named.
  const MenuController* EnteredFrom() const { return enteredFrom; }

  // The size of every canvas, in canvas units; SetSize reads it anew from this one.
  static Vec2 CanvasSizeDelta();
  void SetSize();

  // ---- Overlays

  // The first that is a T, built from its template (OverlayTemplates.h) when there is none yet. Null, with an error
  // logged, when there is no template either.
  template <class T>
  T* GetOverlay() {
    const auto found = GetOverlays<T>();
    return found.empty() ? dynamic_cast<T*>(CreateOverlay(typeid(T))) : found.front();
  }

  template <class T>
  std::vector<T*> GetOverlays() {
    std::vector<T*> found;
    for (MenuOverlay* overlay : Overlays()) {
      if (auto* match = dynamic_cast<T*>(overlay)) found.push_back(match);
    }
    return found;
  }

  // Makes `overlay` current and opens it. The one that was current stays on the back stack, and closes unless
  // `keepPreviousOpen` or the newcomer's closePreviousWhenOpened says otherwise.
  void OpenOverlay(MenuOverlay* overlay, AnyOpenData data = {}, bool keepPreviousOpen = false);
  // By the name of its node, or its place in Overlays(): these build nothing.
  void OpenOverlay(std::string_view overlayName, AnyOpenData data = {});
  void OpenOverlay(int index, AnyOpenData data = {});
  template <class T>
  T* OpenOverlay(AnyOpenData data = {}) {
    T* overlay = GetOverlay<T>();
    if (overlay) OpenOverlay(overlay, std::move(data));
    return overlay;
  }

  // Closes the top of the stack and opens the one below it again, with no data.
  virtual void GoBack(bool animate);
  void CloseCurrent(bool animate);
  // Goes back from the current overlay, closes any other, and ignores one that is not on the stack.
  void CloseOverlay(MenuOverlay* overlay, bool animate);
  void CloseOverlay(std::string_view overlayName, bool animate);
  // An overlay may stand on the stack more than once: this takes its lowest place.
  void RemoveFromStack(const MenuOverlay& overlay);

  // Still the last current one after the stack has been emptied.
  MenuOverlay* CurrentOverlay() const { return currentOverlay; }
  void SetCurrentOverlay(MenuOverlay& screen);
  void SetCurrentOverlay(int index);

  // Those of the scene in hierarchy order, then those built since.
  const std::vector<Handle<MenuOverlay>>& Overlays();
  // Bottom first.
  const std::vector<Handle<MenuOverlay>>& OverlaysStack() const { return overlaysStack; }

  // Happens once, on waking or at the first lookup before that.
  void Initialize();
  bool IsInitialized() const { return initialized; }

  // Set before it wakes for the canvas that the scene starts on; after that, change it through SetActive.
  bool active = false;
  // Where overlays are built; with none, on the controller's own node.
  Handle<Node> panelParentTransform;

protected:
  void Awake() override;
  void OnRectChanged() override;
  void SetTakesInput(bool value);

private:
  static MenuController* Find(std::string_view name);
  static MenuController& Require(std::string_view name);
  static MenuController& SlideForward(std::string_view fromCanvasName, std::string_view toCanvasName, bool hasAnim);

  void Register();
  void CentreContent();
  // Where the content is while the canvas is away, in canvas widths from the middle.
  void SetAwayPosition(float widths);

  MenuOverlay* CreateOverlay(const std::type_info& type);
  MenuOverlay* FindOverlay(std::string_view overlayName);

  Handle<PositionTween> tween;
  Handle<MenuController> enteredFrom;
  std::vector<Handle<MenuOverlay>> overlays;
  std::vector<Handle<MenuOverlay>> overlaysStack;
  Handle<MenuOverlay> currentOverlay;
  bool initialized = false;
};

}  // namespace tesselko
