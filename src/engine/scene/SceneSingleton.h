#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Node.h"

namespace engine {

// Second base of a component of which there is one at a time:
//
//   class AudioService : public Component, public SceneSingleton<AudioService> {
//     void Awake() override { if (!ClaimInstance()) return; ... }
template <class T>
class SceneSingleton {
public:
  // Null before one has woken and after it has been destroyed.
  static T* Instance() { return Global<Slot>().instance.Get(); }

protected:
  // Makes this component the instance. When another already is, destroys this one's node and gives false.
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    if (Instance() && Instance() != self) {
      self->GetNode().Destroy();
      return false;
    }
    Global<Slot>().instance = self;
    return true;
  }

private:
  struct Slot {
    Handle<T> instance;
  };
};

}  // namespace engine
