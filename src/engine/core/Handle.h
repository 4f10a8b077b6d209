#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

// Tells whether a Trackable still lives. A default one never did.
class Life {
public:
  bool IsAlive() const { return alive && *alive; }
  bool operator==(const Life&) const = default;

private:
  friend class Trackable;
  std::shared_ptr<bool> alive;
};

// Something that handles can point at and that can own signal connections and tweens. Nodes and components are
// trackable; a plain class derives from this or keeps one as a member. A copy has a life of its own.
class Trackable {
public:
  Trackable() = default;
  Trackable(const Trackable&) {}
  Trackable& operator=(const Trackable&) { return *this; }
  ~Trackable() {
    if (life.alive) *life.alive = false;
  }

  const Life& GetLife() const {
    if (!life.alive) life.alive = std::make_shared<bool>(true);
    return life;
  }

protected:
  // Empties every handle and ends every connection now, ahead of the destructor.
  void EndLife() { *GetLife().alive = false; }

private:
  mutable Life life;
};

namespace detail {
[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);
}

// A pointer that does not own its target and reads as null once the target has died. Going through an empty
// handle throws, which costs the callback that did it and not the process. T may be incomplete where the
// handle is only declared.
template <class T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target), life(target ? target->GetLife() : Life{}) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
    requires(!std::same_as<U, T>)
  Handle(const Handle<U>& other)
    requires std::convertible_to<U*, T*>
      : Handle(other.Get()) {}

  T* Get() const { return life.IsAlive() ? target : nullptr; }
  operator T*() const { return Get(); }

  T* operator->() const {
    if (!life.IsAlive()) detail::ThrowEmptyHandle(typeid(Handle));
    return target;
  }
  T& operator*() const { return *operator->(); }

private:
  T* target = nullptr;
  Life life;
};

}  // namespace engine
