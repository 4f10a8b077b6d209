/*
 * Turns a JSON text into an input asset and passes the notifications of its four touch actions on
 * to receivers. The asset, the callback table and the accessors in the header are tied together by
 * action name alone. The receivers are listed in the TouchControls, not in the TouchActions view,
 * so every view of it sees the same list. AddCallbacks and RemoveCallbacks change that list
 * together with the connections.
 */
#include "puzzle/input/TouchControls.h"

#include <algorithm>
#include <array>

namespace tesselko {
namespace {

// The names are looked up at run time, so renaming an action here means renaming it in its
// binding, in Callbacks and in the header's accessors too.
constexpr std::string_view AssetText = R"({
  "name": "TouchControls",
  "maps": [{
    "name": "Touch",
    "id": "5cf86121-249b-4f30-8b82-e70518ac2177",
    "actions": [
      {"name": "SecondaryFingerContact", "type": "Button", "id": "8abc81b0-eac3-4dc7-a4b0-a04c56675506",
       "expectedControlType": "Button", "interactions": "Press", "initialStateCheck": false},
      {"name": "PrimaryFingerContact", "type": "Button", "id": "86dd0fe6-c1c5-48fb-a8b8-199f78b6cb54",
       "expectedControlType": "Button", "interactions": "Press", "initialStateCheck": false},
      {"name": "PrimaryFingerPosition", "type": "Value", "id": "9b316f1b-fd01-4047-bca2-94c62c9d2f34",
       "expectedControlType": "Vector2", "interactions": "", "initialStateCheck": true},
      {"name": "SecondaryFingerPosition", "type": "Value", "id": "7b782801-80c8-499c-b212-02ff302ce14b",
       "expectedControlType": "Vector2", "interactions": "", "initialStateCheck": true}
    ],
    "bindings": [
      {"id": "9f9025a0-e104-4c6d-a5ab-c56a88e7a944", "path": "<Touchscreen>/touch1/press",
       "action": "SecondaryFingerContact"},
      {"id": "53d98a0c-c968-4536-903e-5208925f1440", "path": "<Touchscreen>/touch0/press",
       "action": "PrimaryFingerContact"},
      {"id": "dd8f819d-1f41-4944-bb0f-dc648a615377", "path": "<Touchscreen>/touch0/position",
       "action": "PrimaryFingerPosition"},
      {"id": "8a31d559-1fd7-491d-83bb-cc989ffde6bf", "path": "<Touchscreen>/touch1/position",
       "action": "SecondaryFingerPosition"}
    ]
  }],
  "controlSchemes": []
})";

using Receiver = TouchControls::ITouchActions;

// Paired by name, so the order here need not follow that of the text.
constexpr std::array Callbacks{std::pair{"SecondaryFingerContact", &Receiver::OnSecondaryFingerContact},
                               std::pair{"PrimaryFingerContact", &Receiver::OnPrimaryFingerContact},
                               std::pair{"PrimaryFingerPosition", &Receiver::OnPrimaryFingerPosition},
                               std::pair{"SecondaryFingerPosition", &Receiver::OnSecondaryFingerPosition}};

// Pointers, so that connecting reaches the action's own notifications. They last no longer than
// the action.
auto NotificationsOf(InputAction& action) {
  return std::array{&action.started, &action.performed, &action.canceled};
}

}  // namespace

TouchControls::TouchControls() : asset(std::in_place, AssetText) {
  // Whatever the text lacks throws now, and not at its first use.
  Touch().Get();
  // Only the name matters here: the lookup throws if the asset has no such action.
  for (const auto& [name, callback] : Callbacks) Action(name);
}

void TouchControls::TouchActions::AddCallbacks(ITouchActions* receiver) const {
  // The list is checked before anything is connected, so a receiver added twice is still connected
  // once.
  if (!receiver || std::ranges::count(wrapper.receivers, receiver, &Handle<ITouchActions>::Get) > 0) return;
  wrapper.receivers.emplace_back(receiver);
  // Four actions with three notifications each make twelve connections per receiver.
  for (const auto& [name, callback] : Callbacks) {
    for (auto* notification : NotificationsOf(wrapper.Action(name))) notification->Connect(*receiver, callback);
  }
}

void TouchControls::TouchActions::RemoveCallbacks(ITouchActions* receiver) const {
  // Null erases the handles that have become null, and then there is nothing to disconnect.
  // SetCallbacks needs this: its loop would not end if such an entry stayed at the back.
  if (std::erase(wrapper.receivers, receiver) == 0 || !receiver) return;
  for (InputAction& action : Get().Actions()) {
    for (auto* notification : NotificationsOf(action)) notification->Disconnect(*receiver);
  }
}

void TouchControls::TouchActions::SetCallbacks(ITouchActions* receiver) const {
  while (!wrapper.receivers.empty()) RemoveCallbacks(wrapper.receivers.back());
  // With null this adds nothing, so SetCallbacks(nullptr) just removes every receiver.
  AddCallbacks(receiver);
}

}  // namespace tesselko
