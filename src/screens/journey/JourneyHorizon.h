#pragma once

#include "Tesselko.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RawImage.h"

namespace tesselko {

// On a RawImage that lies over the map, exactly where the background lies under it: draws the top of the background
// once more and fades it out downward, so that the path dissolves into the distance and never crosses the sky.
class JourneyHorizon : public MeshModifier {
public:
  // The fade runs between these shares of the height, from the bottom.
  JourneyHorizon(RawImage& background, float clearShare, float opaqueShare)
      : background(background), clearShare(clearShare), opaqueShare(opaqueShare) {}

  void ModifyMesh(std::vector<Vertex>& vertices) override {
    const std::array<Vertex, 4> whole{vertices[0], vertices[1], vertices[2], vertices[3]};
    const auto between = [](Vertex bottom, const Vertex& top, float share) {
      bottom.position = glm::mix(bottom.position, top.position, share);
      bottom.uv0 = glm::mix(bottom.uv0, top.uv0, share);
      bottom.uv1 = glm::mix(bottom.uv1, top.uv1, share);
      return bottom;
    };
    const auto left = [&](float share) { return between(whole[0], whole[1], share); };
    const auto right = [&](float share) { return between(whole[3], whole[2], share); };

    vertices = {left(clearShare),  left(opaqueShare), right(opaqueShare), right(clearShare),
                left(opaqueShare), whole[1],          whole[2],           right(opaqueShare)};
    vertices[0].color.a = vertices[3].color.a = 0;
  }

protected:
  void PreRender() override { GetNode().Get<RawImage>()->SetTexture(background->GetTexture()); }

private:
  Handle<RawImage> background;
  float clearShare;
  float opaqueShare;
};

}  // namespace tesselko
