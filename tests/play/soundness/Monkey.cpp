/*
 * Acts on the running game like a player with no plan, and can find its way back to the home
 * screen from wherever that leads. Act makes one random move and then lets a random time pass,
 * while GoHome repeats taps until the home screen is in reach. Both work on the controls that
 * ControlsInReach finds at that moment, so the list is built again for each tap.
 */
#include "play/soundness/Monkey.h"

#include <span>

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "play/Reach.h"
#include "player/ScriptedPlayer.h"
#include "screens/home/LibraryPanel.h"

namespace tesselko {
namespace {

constexpr std::string_view WaysOn[]{"Play", "Claim"};
constexpr std::string_view WaysBack[]{"Close", "Claim", "Back", "BackButton"};
constexpr std::string_view WaysHome[]{"Close", "Claim", "Back", "BackButton", "HomePanelTab"};
// Larger puzzles take too long to finish.
constexpr int MostPiecesToFinish = 64;

// The stand-in ads put their cards over every scene, under the persistent root.
std::vector<Control*> ControlsInReach() {
  auto controls = WithinReach<Control>(Scenes::Root());
  std::ranges::copy(WithinReach<Control>(Scenes::PersistentRoot()), std::back_inserter(controls));
  std::erase_if(controls, [](const Control* control) { return !control->AcceptsInput(); });
  return controls;
}

bool TapFirstOf(std::span<const std::string_view> names, Hand& hand) {
  const auto controls = ControlsInReach();
  // The order of the names decides, not the order in the scene: a "Close" is tapped before a
  // "Claim" wherever they stand.
  for (const std::string_view name : names) {
    for (const Control* control : controls) {
      if (control->GetNode().Name() != name) continue;
      hand.Tap(control->GetNode());
      return true;
    }
  }
  return false;
}

bool IsHome() {
  const auto* home = LibraryPanel::Find();
  // The panel may exist while something covers it, so one of its own controls has to be in reach
  // as well as the home tab.
  return home && !WithinReach<Control>(home->GetNode()).empty() &&
         std::ranges::any_of(ControlsInReach(),
                             [](auto* control) { return control->GetNode().Name() == "HomePanelTab"; });
}

}  // namespace

void Monkey::Act(HeadlessHost& host) {
  Hand hand{host};
  const float choice = random.Value();
  // One draw is split by thresholds, and a move that is not possible falls through. A draw of 0.1
  // plays the puzzle if there is one, otherwise tries WaysOn, and without such a button taps any
  // control.
  if (choice < 0.25f && ScriptedPlayer::FindPuzzle()) {
    PlayPuzzle(host);
  } else if (choice < 0.35f && TapFirstOf(WaysOn, hand)) {
    host.RunFor(random.Range(0.0f, 2.0f));
  } else if (choice < 0.75f) {
    TapAnyControl(hand);
  } else if (choice < 0.8f) {
    TapFirstOf(WaysBack, hand);
  } else {
    Gesture(hand);
  }
  // Half of the waits last at most a tenth of a second, so the next move often comes while the
  // last is still taking effect.
  host.RunFor(random.Range(0.0f, random.Value() < 0.5f ? 0.1f : 0.8f));
}

bool Monkey::GoHome(HeadlessHost& host) {
  constexpr int MostTries = 60;
  Hand hand{host};
  for (int tries = 0; tries < MostTries; ++tries) {
    host.RunFor(1);
    if (IsHome()) return true;
    if (TapFirstOf(WaysHome, hand)) continue;
    // A question has to be answered, and a tutorial followed.
    if (tries % 2 == 0) {
      // Even tries tap a control and odd ones any point, so a screen that does not react to one
      // may give way to the other.
      TapAnyControl(hand);
    } else {
      hand.Tap(AnyPoint());
    }
  }
  return false;
}

// The player fails under a popup, and that is as good a gesture as any.
void Monkey::PlayPuzzle(HeadlessHost& host) {
  ScriptedPlayer player{host};
  const Puzzle& puzzle = *ScriptedPlayer::FindPuzzle();
  const float choice = random.Value();
  // A puzzle with more pieces than the limit falls through to placing a few.
  if (choice < 0.25f && puzzle.GetPiecesCount() <= MostPiecesToFinish) {
    if (player.Finish()) host.RunFor(random.Range(0.0f, 9.0f));
  } else if (choice < 0.6f) {
    std::ignore = player.Place(random.Range(1, 4));
  } else {
    // The upper bound of an integer Range is left out, so this index stays inside the list, and
    // Range(1, 4) above gives 1 to 3.
    PuzzlePiece& piece = *puzzle.PuzzlePieces()[random.Range(0, puzzle.GetPiecesCount())];
    std::ignore = player.Carry(piece, Screen::ToWorld(AnyPoint()));
  }
}

void Monkey::Gesture(Hand& hand) {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  switch (random.Range(0, 4)) {
    case 0:
      return hand.Tap(from);
    case 1:
      return hand.Drag(from, to);
    case 2:
      return hand.Fling(from, to);
    default:
      return hand.Pinch(from, to.x / 2, to.y / 2, 0.1f);
  }
}

void Monkey::TapAnyControl(Hand& hand) {
  const auto controls = ControlsInReach();
  // An empty list has no index to draw, so without controls nothing is tapped.
  if (!controls.empty()) hand.Tap(controls[random.Range(0, static_cast<int>(controls.size()))]->GetNode());
}

Vec2 Monkey::AnyPoint() {
  return Screen::Size() * Vec2{random.Value(), random.Value()};
}

}  // namespace tesselko
