#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// Ends one connection early. Dropping it changes nothing: a connection lasts as long as its owner.
class Connection {
public:
  Connection() = default;
  explicit Connection(std::weak_ptr<Life> owner) : owner(std::move(owner)) {}

  void Disconnect() {
    if (const auto life = owner.lock()) *life = {};
  }

private:
  std::weak_ptr<Life> owner;
};

// Calls its listeners in the order they connected.
//
// A listener may connect, disconnect or destroy the signal. One that is connected during an emission first hears
// the next; one that is disconnected during it is not called. An exception skips the remaining listeners and
// reaches the emitter. Emitting allocates nothing.
template <class... Args>
class Signal {
public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // signal.Connect(*this, [this](int stars) { ... });
  Connection Connect(const Trackable& owner, std::function<void(Args...)> listener) {
    const auto slot = std::make_shared<Slot>(Slot{owner.GetLife(), std::move(listener)});
    WritableSlots().push_back(slot);
    return Connection{std::shared_ptr<Life>{slot, &slot->owner}};
  }

  // signal.Connect(*this, &StarCounter::OnStarsChanged);
  template <std::derived_from<Trackable> Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Connection Connect(Owner& owner, Method method) {
    return Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // Ends every connection that `owner` has to this signal.
  void Disconnect(const Trackable& owner) {
    if (!slots) return;
    for (const auto& slot : *slots) {
      if (slot->owner == owner.GetLife()) slot->owner = {};
    }
  }

  void DisconnectAll() {
    if (!slots) return;
    for (const auto& slot : *slots) slot->owner = {};
    slots.reset();
  }

  void Emit(Args... args) const {
    const auto snapshot = slots;
    if (!snapshot) return;
    for (const auto& slot : *snapshot) {
      if (slot->owner.IsAlive()) slot->listener(args...);
    }
  }

private:
  struct Slot {
    Life owner;
    std::function<void(Args...)> listener;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  // The list is copied when an emission is walking it, and swept of ended connections before it has to grow.
  Slots& WritableSlots() {
    if (!slots) slots = std::make_shared<Slots>();
    if (slots.use_count() > 1) slots = std::make_shared<Slots>(*slots);
    if (slots->size() == slots->capacity()) {
      std::erase_if(*slots, [](const auto& slot) { return !slot->owner.IsAlive(); });
    }
    return *slots;
  }

  std::shared_ptr<Slots> slots;
};

}  // namespace engine
