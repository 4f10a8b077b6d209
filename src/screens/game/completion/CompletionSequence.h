#pragma once

#include <array>

#include "Tesselko.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

namespace tesselko {

class GamePanel;

// What the game screen shows from the last piece to the rewards: the tools fade, the picture is framed and moves aside,
// and a completion panel slides in. Nothing on the screen can be operated meanwhile. It ends when the screen is hidden.
class CompletionSequence : public Component {
public:
  // Shortly after Play, and before anything is shown: the time to save the finished game.
  Signal<> onLastPieceSettled;

  explicit CompletionSequence(GamePanel& screen);

  void Play();
  // Ends what is left of a sequence, its pending ad included, and gives the screen the look of a game in play.
  void Reset();

protected:
  void OnDisable() override { Stop(); }

private:
  void Stop();
  Routine Begin();
  void PrepareFinishedPicture();
  void PlayTimeline();
  void FitFrame();
  void MovePictureAside();
  void FollowRefit();
  void ShowGameOverViews();
  void OnSequenceComplete();
  Routine ShowCompletionAdAfterVideo();
  void ShowSaveShareBtn();
  std::array<CanvasGroup*, 3> ToolGroups() const;
  void SetToolsUsable(bool usable);
  void SetBackUsable(bool usable, Seconds fadeTime);
  Node& GetCurrentGameOverNode() const;

  Handle<GamePanel> screen;
  Sequence timeline;
  bool isPictureAside = false;
};

}  // namespace tesselko
