#pragma once

#include <optional>
#include <vector>

#include "Tesselko.h"
#include "engine/platform/actions/InputActionAsset.h"

namespace tesselko {

// The contact and the position of the first two fingers, as input actions. The puzzle itself does not use them: its
// touches come from the InputGestureService.
class TouchControls {
public:
  // Each hears its action being started, performed and canceled, for as long as the receiver lives.
  class ITouchActions : public Trackable {
  public:
    virtual void OnSecondaryFingerContact(const InputAction::CallbackContext& context) = 0;
    virtual void OnPrimaryFingerContact(const InputAction::CallbackContext& context) = 0;
    virtual void OnPrimaryFingerPosition(const InputAction::CallbackContext& context) = 0;
    virtual void OnSecondaryFingerPosition(const InputAction::CallbackContext& context) = 0;

  protected:
    ~ITouchActions() = default;
  };

  // A view of the map "Touch". It is valid as long as its TouchControls.
  class TouchActions {
  public:
    explicit TouchActions(TouchControls& wrapper) : wrapper(wrapper) {}

    InputAction& PrimaryFingerContact() const { return wrapper.Action("PrimaryFingerContact"); }
    InputAction& SecondaryFingerContact() const { return wrapper.Action("SecondaryFingerContact"); }
    InputAction& PrimaryFingerPosition() const { return wrapper.Action("PrimaryFingerPosition"); }
    InputAction& SecondaryFingerPosition() const { return wrapper.Action("SecondaryFingerPosition"); }

    InputActionMap& Get() const { return *wrapper.Asset().FindActionMap("Touch", /*throwIfNotFound=*/true); }
    operator InputActionMap&() const { return Get(); }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool IsEnabled() const { return Get().IsEnabled(); }

    // Null, and a receiver that is there already, are ignored.
    void AddCallbacks(ITouchActions* receiver) const;
    void RemoveCallbacks(ITouchActions* receiver) const;
    // In place of all others.
    void SetCallbacks(ITouchActions* receiver) const;

  private:
    TouchControls& wrapper;
  };

  TouchControls();

  TouchActions Touch() { return TouchActions{*this}; }

  // Destroys the asset. Whatever needs it throws from then on.
  void Dispose() { asset.reset(); }
  InputActionAsset& Asset() { return asset.value(); }

  void Enable() { Asset().Enable(); }
  void Disable() { Asset().Disable(); }
  std::vector<InputAction*> Actions() { return Asset().Actions(); }
  bool Contains(const InputAction& action) { return Asset().Contains(action); }
  std::vector<InputBinding> Bindings() { return Asset().Bindings(); }
  InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) {
    return Asset().FindAction(actionNameOrId, throwIfNotFound);
  }
  std::optional<InputActionAsset::FoundBinding> FindBinding(const InputBinding& mask) {
    return Asset().FindBinding(mask);
  }
  std::optional<InputBinding>& BindingMask() { return Asset().limits.bindingMask; }
  std::optional<std::vector<std::string>>& Devices() { return Asset().limits.devices; }
  const std::vector<InputActionAsset::ControlScheme>& ControlSchemes() { return Asset().ControlSchemes(); }

private:
  InputAction& Action(std::string_view name) { return *FindAction(name, /*throwIfNotFound=*/true); }

  std::optional<InputActionAsset> asset;
  std::vector<Handle<ITouchActions>> receivers;
};

}  // namespace tesselko
