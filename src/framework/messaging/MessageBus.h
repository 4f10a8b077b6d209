#pragma once

#include <any>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "Tesselko.h"
#include "engine/core/Handle.h"
#include "framework/messaging/GameMessage.h"

namespace tesselko {

// Lets parts of the game that do not know each other talk, on the main thread.
//
//   MessageBus::Subscribe(GameMessage::CoinsChanged, *this, &StarCounter::Refresh);
//
// A handler is a method of a Trackable. It is subscribed at most once however often it asks, and ends with its
// owner. All handlers of one message take the same payload, or none: subscribing another kind throws
// std::logic_error, and publishing another kind does nothing.
class MessageBus {
public:
  template <class Payload = void, class Owner, class Method>
  static void Subscribe(GameMessage message, Owner& owner, Method method) {
    if (method) Add(message, MakeHandler<Payload>(owner, method));
  }

  template <class Payload = void, class Owner, class Method>
  static void Unsubscribe(GameMessage message, Owner& owner, Method method) {
    Remove(message, MakeHandler<Payload>(owner, method));
  }

  // Calls the handlers that are subscribed as it begins, in order. When one throws, that is logged and the rest are
  // skipped.
  static void Publish(GameMessage message) { Deliver(message, typeid(void), nullptr); }
  template <class Payload>
  static void Publish(GameMessage message, const Payload& payload) {
    Deliver(message, typeid(Payload), &payload);
  }

  static void Clear(GameMessage message);
  static void ClearAll();

private:
  struct Handler {
    Life owner;
    std::type_index payloadType;
    std::any method;
    bool (*isSameMethod)(const std::any&, const std::any&);
    std::function<void(const void*)> call;

    bool operator==(const Handler& other) const {
      return owner == other.owner && method.type() == other.method.type() && isSameMethod(method, other.method);
    }
  };
  struct Table;

  template <class Payload, class Owner, class Method>
  static Handler MakeHandler(Owner& owner, Method method) {
    return {owner.GetLife(), typeid(Payload), method,
            [](const std::any& a, const std::any& b) { return std::any_cast<Method>(a) == std::any_cast<Method>(b); },
            [&owner, method]([[maybe_unused]] const void* payload) {
              if constexpr (std::is_void_v<Payload>) {
                (owner.*method)();
              } else {
                (owner.*method)(*static_cast<const Payload*>(payload));
              }
            }};
  }

  static void Add(GameMessage message, Handler handler);
  static void Remove(GameMessage message, const Handler& handler);
  static void Deliver(GameMessage message, std::type_index payloadType, const void* payload);
};

}  // namespace tesselko
