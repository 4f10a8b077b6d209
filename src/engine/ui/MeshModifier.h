#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Changes the quads of the graphic on its node each time they are built.
class MeshModifier : public Component {
public:
  // Four vertices to a quad, at least one quad: bottom left, top left, top right, bottom right.
  virtual void ModifyMesh(std::vector<Vertex>& vertices) = 0;

protected:
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }

  void SetVerticesDirty() {
    if (auto* graphic = GetNode().Get<Graphic>()) graphic->SetVerticesDirty();
  }
};

}  // namespace engine
