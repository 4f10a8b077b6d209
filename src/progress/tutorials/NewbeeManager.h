#pragma once

#include <map>

#include "engine/scene/NodeTemplate.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/tween/Sequence.h"
#include "progress/tutorials/NewbeeStep.h"

namespace tesselko {

// The first-run tutorial: shows the finger of a step and remembers which steps are done. The screens decide when a step
// starts and ends, and stop one before they start the next.
class NewbeeManager : public Component, public SceneSingleton<NewbeeManager> {
public:
  // Also finds one that has not woken yet. Null in a scene that has none.
  static NewbeeManager* Instance();

  // True until the step has been finished, in this launch or an earlier one.
  bool CheckNeedNewbeeStep(NewbeeStep step);
  // Starting a step that is showing moves its finger to the new target. Without a target it shows nothing.
  void StartNewbeeStep(const NewbeeStepData& data);
  // Hides the finger if `step` is the current one. The step is still needed.
  void StopNewbeeStep(NewbeeStep step);
  // Stores the step as done. Hides nothing.
  void FinishNewbeeStep(NewbeeStep step);

  // Each is built on first use, and again after it has died with the node it was lent to.
  Node& Step1Finger() { return Finger(step1Finger); }
  Node& Step2Finger() { return Finger(step2Finger); }
  Node& Step3Finger();

  // Its pivot is the fingertip. A FingerTap on its top node is its animation.
  NodeTemplate FingerTemplate;
  NodeTemplate MovePuzzleFingerTemplate;

protected:
  void Awake() override { ClaimInstance(); }

private:
  Node& Finger(Handle<Node>& finger);
  void StartDemonstration(const NewbeeStepData& data);
  void StopDemonstration();

  std::map<NewbeeStep, bool> stepCache;
  Handle<Node> step1Finger;
  Handle<Node> step2Finger;
  Handle<Node> step3Finger;
  NewbeeStep currentStep = NewbeeStep::None;
  Sequence animSequence;
  std::vector<Handle<Node>> step3Objects;
};

}  // namespace tesselko
