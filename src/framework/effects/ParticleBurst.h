#pragma once

#include <string>
#include <vector>

#include "Tesselko.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace tesselko {

// Distances are in the units of the burst's node. A Vec2 range is a least and a greatest value.
struct BurstRecipe {
  // Empty for scraps of paper.
  std::string sprite;
  std::vector<Color> colors{Color::White()};
  int count = 12;
  Vec2 sizeRange{24, 48};
  Vec2 speedRange{300, 900};
  Vec2 lifeRange{0.5f, 0.8f};
  // The share of its speed that a particle would lose in a second, were the loss to keep its first pace.
  float drag = 4;
  float gravity = 0;
  float greatestDegreesPerSecond = 240;
  // Each flips over as it falls, and fades where others shrink.
  bool flutters = false;
  Seconds delay = 0;
};

// Throws small images outward from its node's pivot, once. They catch no pointers.
class ParticleBurst : public Component {
public:
  explicit ParticleBurst(BurstRecipe recipe) : recipe(std::move(recipe)), age(-this->recipe.delay) {}

protected:
  void Start() override;
  void Update() override;

private:
  struct Particle {
    Handle<Image> image;
    Vec2 velocity;
    Seconds life = 0;
    float degreesPerSecond = 0;
    float phase = 0;
  };

  void Pose(const Particle& particle) const;

  BurstRecipe recipe;
  Seconds age;
  std::vector<Particle> particles;
};

}  // namespace tesselko
