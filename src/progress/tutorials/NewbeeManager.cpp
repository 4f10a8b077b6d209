/*
 * Shows a pointing finger for each tutorial step and keeps the done flags in Preferences behind a
 * cache. The first two steps lend a finger to the target node. The third builds a looping sequence
 * in which a finger carries two pieces, and it owns those pieces until it stops. Showing and
 * finishing are separate: StopNewbeeStep clears the screen and FinishNewbeeStep stores the flag,
 * so a caller that ends a step for good needs both.
 */
#include "progress/tutorials/NewbeeManager.h"

#include <ranges>

#include "engine/io/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "progress/tutorials/FingerTap.h"

namespace tesselko {
namespace {

// The demonstration: a pause, the first piece and a rest with the finger on it, the second piece, and a last look.
constexpr Seconds OpeningPause = 1;
constexpr Seconds FingerFadeTime = 0.5f;
constexpr Seconds TravelTime = 1;
constexpr Seconds RestTime = 0.5f;

// These strings are the saved keys, so changing one, spelling included, makes a finished step
// needed again.
std::string_view PreferenceKey(NewbeeStep step) {
  switch (step) {
    case NewbeeStep::Newbee_FirstOpenPictrue:
      return "Newbee_FirstOpenPictrue";
    case NewbeeStep::Newbee_FirstChoose:
      return "Newbee_FirstChoose";
    case NewbeeStep::Newbee_FirstPlay:
      return "Newbee_FirstPlay";
    case NewbeeStep::None:
      break;
  }
  return "None";
}

void PointAt(Node& finger, Node& target) {
  if (finger.Parent() != &target) finger.SetParent(target);
  finger.SetActive(true);
  // Anchored to the target's top left corner, half its size right and down is its centre: (100,
  // -50) for a target of 200 by 100.
  finger.SetAnchors({0, 1})
      .SetPivot(Vec2{0.5f})
      .SetAnchoredPosition(target.Size() * Vec2{0.5f, -0.5f})
      .SetLocalScale(1);
}

// The finger takes `piece` from where it lies now, however often the sequence repeats.
void AppendCarry(Sequence& sequence, Node& finger, Node& piece, Vec2 destination, Vec2 scale) {
  // The start is captured when the sequence is built, so each round puts the piece back before it
  // travels. The finger becomes the piece's child and needs no tween of its own to follow it.
  sequence.AppendCallback(
      [finger = Handle{finger}, piece = Handle{piece}, from = piece.LocalPosition(), fromScale = piece.LocalScale()] {
        if (!finger || !piece) return;
        piece->SetLocalPosition(from).SetLocalScale(fromScale).SetActive(true);
        finger->SetParent(*piece);
        finger->SetLocalPosition({}).SetLocalScale(1);
      });
  // Relies on the CanvasGroup that Step3Finger adds.
  sequence.Append(Fade(*finger.Get<CanvasGroup>(), 1, FingerFadeTime));
  sequence.Append(TweenMove(piece, destination, TravelTime)).Join(TweenScale(piece, scale, TravelTime));
}

}  // namespace

NewbeeManager* NewbeeManager::Instance() {
  NewbeeManager* awake = SceneSingleton::Instance();
  return awake ? awake : Scenes::Root().GetInChildren<NewbeeManager>();
}

bool NewbeeManager::CheckNeedNewbeeStep(NewbeeStep step) {
  // The first call for a step reads Preferences, and later ones use the cache.
  const auto [entry, isNew] = stepCache.try_emplace(step);
  if (isNew) entry->second = Preferences::GetInt(PreferenceKey(step)) == 0;
  return entry->second;
}

void NewbeeManager::FinishNewbeeStep(NewbeeStep step) {
  if (!CheckNeedNewbeeStep(step)) return;
  Preferences::SetInt(PreferenceKey(step), 1);
  stepCache[step] = false;
}

void NewbeeManager::StartNewbeeStep(const NewbeeStepData& data) {
  // The finger of an earlier step is not hidden here, and once currentStep has changed
  // StopNewbeeStep ignores that step.
  currentStep = data.step;
  if (data.step == NewbeeStep::Newbee_FirstPlay) {
    StartDemonstration(data);
  } else if (data.stepTrans && data.step != NewbeeStep::None) {
    PointAt(data.step == NewbeeStep::Newbee_FirstOpenPictrue ? Step1Finger() : Step2Finger(), *data.stepTrans);
  }
}

void NewbeeManager::StopNewbeeStep(NewbeeStep step) {
  if (step != currentStep || step == NewbeeStep::None) return;
  currentStep = NewbeeStep::None;
  if (step == NewbeeStep::Newbee_FirstPlay) {
    StopDemonstration();
  } else if (Node* finger = step == NewbeeStep::Newbee_FirstOpenPictrue ? step1Finger : step2Finger) {
    finger->SetActive(false);
    // Taken back from the target, so that it does not die with it.
    finger->SetParent(GetNode());
  }
}

Node& NewbeeManager::Finger(Handle<Node>& finger) {
  if (!finger) finger = FingerTemplate.Instantiate(GetNode());
  return *finger;
}

Node& NewbeeManager::Step3Finger() {
  if (step3Finger) return *step3Finger;
  Node& finger = Finger(step3Finger);
  if (auto* tap = finger.Get<FingerTap>()) tap->SetEnabled(false);
  finger.GetOrAdd<CanvasGroup>().SetAlpha(0);
  return finger;
}

void NewbeeManager::StartDemonstration(const NewbeeStepData& data) {
  StopDemonstration();
  // Kept before the check, so that the pieces of an incomplete step are destroyed by the next
  // StopDemonstration too.
  step3Objects = data.stepObjects;
  if (step3Objects.size() < 2 || data.stepPositions.size() < 2 || !step3Objects[0] || !step3Objects[1]) return;

  Node& finger = Step3Finger();
  finger.SetActive(true);
  CanvasGroup& fingerGroup = *finger.Get<CanvasGroup>();

  // One round takes 6 s: 1 of pause, 1.5 for each carry and four halves of rests and fades.
  animSequence = Sequence{*this};
  animSequence.AppendInterval(OpeningPause);
  AppendCarry(animSequence, finger, *step3Objects[0], data.stepPositions[0], data.stepScales);
  animSequence.AppendInterval(RestTime).Append(Fade(fingerGroup, 0, FingerFadeTime));
  AppendCarry(animSequence, finger, *step3Objects[1], data.stepPositions[1], data.stepScales);
  animSequence.Append(Fade(fingerGroup, 0, FingerFadeTime)).AppendInterval(RestTime);
  // The pieces stay hidden through the next opening pause, until their own carry shows them again.
  animSequence.AppendCallback([this] {
    for (Node* piece : step3Objects) {
      if (piece) piece->SetActive(false);
    }
  });
  animSequence.SetLoops(Tween::Forever);
}

// The finger may be riding on one of the pieces, so the next demonstration always builds its own.
void NewbeeManager::StopDemonstration() {
  animSequence.Kill();
  if (Node* finger = std::exchange(step3Finger, nullptr)) finger->Destroy();
  for (Node* piece : std::views::reverse(step3Objects)) {
    if (piece) piece->Destroy();
  }
  step3Objects.clear();
}

}  // namespace tesselko
