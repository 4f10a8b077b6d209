/*
 * Plays a named effect as a short-lived node under the caller's parent. Spawn looks the name up in
 * the effect repository, instantiates the chosen clip and starts a linear scale tween as long as
 * the entry's duration. That tween is also the timer: its completion destroys the node, so callers
 * keep no track of it. The public methods differ in how they place and scale what Spawn returns.
 */
#include "framework/effects/EffectService.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/repositories/DataHandler.h"

namespace tesselko {
namespace {

// The copy grows to `endScale` over its whole life. Null when there is nothing to copy.
Node* Spawn(std::string_view name, int clipIndex, Node& parent, Vec2 endScale) {
  const DataHandler* data = DataHandler::Instance();
  const SerializedEffectData* entry = data ? data->GetEffectRepository().GetByName(name) : nullptr;
  // An unknown name and an empty clip both end as an empty template, so one check covers them.
  const NodeTemplate recipe = entry ? entry->GetClip(clipIndex) : NodeTemplate{};
  if (!recipe) {
    Log::Warning("No effect data with name: {}", name);
    return nullptr;
  }
  Node& effect = recipe.Instantiate(parent);
  TweenScale(effect, endScale, entry->duration).SetEase(Ease::Linear).OnComplete(effect, [&effect] {
    effect.Destroy();
  });
  return &effect;
}

}  // namespace

void EffectService::PlayEffect(std::string_view name, Node& parent, Vec2 localPosition, int clipIndex) {
  if (Node* effect = Spawn(name, clipIndex, parent, Vec2{1})) effect->SetLocalPosition(localPosition);
}

void EffectService::PlayStarEffect(Node& parent, Vec2 worldPosition, Vec2 scale) {
  if (Node* effect = Spawn(starEffectName, 0, parent, scale)) effect->SetPosition(worldPosition).SetLocalScale(scale);
}

}  // namespace tesselko
