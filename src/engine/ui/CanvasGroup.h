#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine {

// Fades, or switches off input for, a node and all below it. Being invisible does not stop a graphic being hit.
class CanvasGroup : public CanvasElement {
public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }

  // Off, controls below still catch pointers but do not react.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  // Off, pointers pass through.
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

  // Whether no group at or above `node` forbids interaction.
  static bool AllowsInteraction(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
  }

  void Apply(CanvasState& state) const override {
    state.alpha *= alpha;
    state.blocksRaycasts &= blocksRaycasts;
  }

private:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
