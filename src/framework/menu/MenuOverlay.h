#pragma once

#include <string>
#include <vector>

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "framework/menu/MenuOverlayOpenData.h"

namespace tesselko {

class MenuController;
class MenuWidget;
class TweenBase;

// Base of every screen, tab and popup (docs/screens.md). The first tween component on its node, if there is one, is
// its opening and closing; a CanvasGroup there keeps a closed overlay from taking input.
//
// An override of Awake, Start, Open or Close calls this class's first.
class MenuOverlay : public Component {
public:
  // For the controller. An overlay that is already open only takes the data. Coming back to an overlay opens it with
  // none, which it must put up with.
  virtual void Open(AnyOpenData openData);
  // Without `animate`, an overlay that has a tween takes its start look and its node stays active.
  virtual void Close(bool animate);
  // Closes and leaves the back stack. With `goBack`, and if this is the current overlay, the one below opens again.
  void CloseSelf(bool goBack, bool animate);
  // For a back button: plays the back sound and goes back.
  virtual void OnBack();
  // Swallows touches without reacting to them.
  virtual void BlockInput();

  bool IsOpened() const { return isOpened; }
  virtual bool IsCurrent() const;
  const AnyOpenData& OpenData() const { return mOpenData; }
  // The nearest one above; null when there is none.
  MenuController* GetMenuController() const;

  bool Interactable() const;
  void SetInteractable(bool value);
  void SetBlockRaycasts(bool value);

  // Those that were active below it when it woke.
  const std::vector<Handle<MenuWidget>>& Widgets() const { return widgets; }
  void UpdateWidgets() {}  // Nothing to do: each widget keeps itself up to date.

  bool closePreviousWhenOpened = true;
  std::string onBackSfx = "menu-back";
  // Current and open from its first frame, without an animation. Every other overlay of a scene starts hidden.
  bool isDefault = false;
  // Shows over the others without becoming current or joining the back stack.
  bool isPassing = false;

protected:
  void Awake() override;
  void Start() override;

  Handle<TweenBase> tween;

private:
  std::vector<Handle<MenuWidget>> widgets;
  AnyOpenData mOpenData;
  bool isOpened = false;
};

}  // namespace tesselko
