#include "framework/effects/ParticleBurst.h"

#include "engine/core/Random.h"

namespace tesselko {
namespace {

constexpr float PaperAspect = 0.55f;
constexpr float FlutterRadiansPerSecond = 11;
// Shares of a particle's life.
constexpr float GrownAt = 0.08f;
constexpr float FadesFrom = 0.6f;

}  // namespace

void ParticleBurst::Start() {
  // A generator of its own, so that a flourish draws just one number from the game's.
  Random random{Random::Shared().Next()};
  const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const Sprite sprite = recipe.sprite.empty() ? Sprite{} : Sprite::Load(recipe.sprite);

  for (int index = 0; index < recipe.count; ++index) {
    const float size = within(recipe.sizeRange);
    auto& image = GetNode().AddChild("Particle").SetSize({size, sprite ? size : size * PaperAspect}).Add<Image>(sprite);
    image.SetColor(recipe.colors[index % recipe.colors.size()]);
    image.SetRaycastTarget(false);
    if (!sprite) image.SetCornerRadius(size / 8);
    // One to each sector, which leaves no bald patches.
    const float heading = 2 * Pi * (index + random.Value()) / recipe.count;
    particles.push_back({.image = image,
                         .velocity = Vec2{std::cos(heading), std::sin(heading)} * within(recipe.speedRange),
                         .life = within(recipe.lifeRange),
                         .degreesPerSecond = recipe.greatestDegreesPerSecond * random.Range(-1.0f, 1.0f),
                         .phase = random.Range(0.0f, 2 * Pi)});
  }
}

void ParticleBurst::Update() {
  age += Time::Delta();
  for (const Particle& particle : particles) Pose(particle);
}

// Motion under drag has a closed form, so the flight is the same at every frame rate.
void ParticleBurst::Pose(const Particle& particle) const {
  const float lived = age / particle.life;
  particle.image->SetEnabled(lived > 0 && lived < 1);
  if (!particle.image->IsEnabled()) return;

  const Vec2 terminalVelocity{0, -recipe.gravity / recipe.drag};
  const Seconds coasted = (1 - std::exp(-recipe.drag * age)) / recipe.drag;
  Node& node = particle.image->GetNode();
  node.SetLocalPosition((particle.velocity - terminalVelocity) * coasted + terminalVelocity * age);
  node.SetLocalRotation(particle.phase / RadiansPerDegree + particle.degreesPerSecond * age);

  const float grown = InverseLerp(0, GrownAt, lived);
  const float left = InverseLerp(1, FadesFrom, lived);
  if (recipe.flutters) {
    node.SetLocalScale({grown, grown * std::cos(particle.phase + FlutterRadiansPerSecond * age)});
    particle.image->SetAlpha(left);
  } else {
    node.SetLocalScale(grown * left);
  }
}

}  // namespace tesselko
