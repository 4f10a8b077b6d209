#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/TypeName.h"

namespace engine {

namespace detail {

template <class T>
inline T* global = nullptr;

void AtGlobalsReset(void (*destroy)());

template <class T>
struct Provided {
  std::unique_ptr<T> service;
};

}  // namespace detail

// The application's one T, made on first use. State kept here, and not in statics, ends with the application, so
// one process can launch the game many times. Main thread only.
template <class T>
T& Global() {
  if (!detail::global<T>) {
    detail::global<T> = new T();
    detail::AtGlobalsReset([] { delete std::exchange(detail::global<T>, nullptr); });
  }
  return *detail::global<T>;
}

// Destroys every Global, newest first.
void ResetGlobals();

// Chooses the implementation behind an interface for the rest of the application's life.
template <class Interface, class Implementation>
Implementation& Provide(std::unique_ptr<Implementation> implementation) {
  Implementation& provided = *implementation;
  Global<detail::Provided<Interface>>().service = std::move(implementation);
  return provided;
}

// The implementation given to Provide, or null.
template <class Interface>
Interface* TryLocate() {
  return Global<detail::Provided<Interface>>().service.get();
}

// The implementation given to Provide. Throws when there is none.
template <class Interface>
Interface& Locate() {
  if (Interface* service = TryLocate<Interface>()) return *service;
  throw std::logic_error("Nothing provides " + TypeName<Interface>());
}

}  // namespace engine
