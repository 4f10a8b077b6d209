/*
 * Runs the ending of a solved puzzle on the game screen. Play locks the controls and starts Begin,
 * which waits briefly, lets listeners save, prepares the picture and starts the timeline. The
 * timeline's callbacks start the video, move the board aside, bring in the panel and at last
 * unlock the screen and give the rewards. Reset stops all this and restores the look of a running
 * game. If the board is refitted meanwhile, the frame and the picture's place are worked out
 * again.
 */
#include "screens/game/completion/CompletionSequence.h"

#include "ads/AdMediationWrapper.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioService.h"
#include "progress/journey/JourneyDataManager.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/input/InputGestureService.h"
#include "puzzle/input/PuzzlePanel.h"
#include "saves/GameState.h"
#include "screens/game/GamePanel.h"
#include "screens/game/completion/CompletionDisplayLayout.h"
#include "screens/game/completion/CompletionRewards.h"
#include "screens/game/completion/CompletionVideoPlayer.h"
#include "screens/game/completion/GameOverView.h"
#include "screens/journey/JourneyGameOverView.h"

namespace tesselko {
namespace {

constexpr Seconds SettleTime = 0.3f;
constexpr Seconds FadeTime = 0.5f;
constexpr Seconds MoveTime = 1.5f;

// From the start of the timeline.
constexpr Seconds TopFadesAt = 1;
constexpr Seconds ToolsFadeAt = 1.5f;
constexpr Seconds PictureAt = 2;
constexpr Seconds PanelAt = 4;
constexpr Seconds EndAt = 5;

// How far the frame's art reaches beyond the board, in canvas units at the least zoom.
constexpr float FrameReach = 121;
// The frame starts 6 percent too large and closes in on the picture while it fades in.
constexpr float FrameStartScale = 1.06f;

// The journey's first level ends without an ad: by then it has moved on to this one.
constexpr int LastAdFreeJourneyLevel = 2;

CanvasGroup& GroupOf(Node& node) {
  return node.GetOrAdd<CanvasGroup>();
}

}  // namespace

CompletionSequence::CompletionSequence(GamePanel& screen) : screen(screen) {
  screen.puzzlePanel->OnRefitted.Connect(*this, &CompletionSequence::FollowRefit);
}

void CompletionSequence::Play() {
  InputGestureService::Instance()->SetServiceEnabled(false);
  screen->tools.toolBar->CloseSelectSheet();
  SetToolsUsable(false);
  SetBackUsable(false, FadeTime);
  StartRoutine(Begin());
}

void CompletionSequence::Stop() {
  // The timeline is started by a routine but runs on its own, so both have to be ended.
  StopAllRoutines();
  timeline.Kill();
}

void CompletionSequence::Reset() {
  Stop();
  SetToolsUsable(true);
  SetBackUsable(true, 0);
  for (CanvasGroup* group : ToolGroups()) group->SetAlpha(1);

  Puzzle& puzzle = *screen->puzzle;
  isPictureAside = false;
  // The board's move and scale are started from a callback and are not part of the timeline, so
  // stopping that does not end them. Left running, they would overwrite the position and scale set
  // next.
  KillTweens(puzzle.GetNode());
  puzzle.GetNode().SetAnchoredPosition({}).SetLocalScale(1.0f);
  puzzle.saveShareContent->SetActive(false);
  screen->gameOverView->Hide();
  screen->journeyGameOverView->Hide();
}

Routine CompletionSequence::Begin() {
  co_await Wait(SettleTime);
  onLastPieceSettled.Emit();

  PlaySfx("complete");
  if (auto* ads = AdMediationWrapper::Instance()) ads->HideBanner();
  screen->puzzlePanel->PuzzleComplete();
  screen->tools.displayContent->SetActive(false);
  screen->tools.themeContent->SetActive(false);
  PrepareFinishedPicture();
  PlayTimeline();
}

void CompletionSequence::PrepareFinishedPicture() {
  const Puzzle& puzzle = *screen->puzzle;
  FitFrame();
  puzzle.imgPuzzleFrame->GetNode().SetLocalScale(FrameStartScale);

  RawImage& picture = *puzzle.imgPuzzleFinal;
  picture.GetNode().SetActive(true);
  // The finished picture lies over the pieces but is still transparent, so nothing changes until
  // the timeline fades it in.
  picture.GetNode().SetAsLastSibling();
  picture.SetColor(Color::White().WithAlpha(0));
  // Cropped by shape, which also suits a video whose shape is not the picture's.
  picture.SetUvRect(UnitRect);
  picture.SetCropToFill(true);
  // Set before the timeline asks for the video, so that the picture is there to fade in when no
  // video is ready.
  screen->completionVideoPlayer->ConfigureFallbackTexture(puzzle.PuzzleTexture());
}

void CompletionSequence::FitFrame() {
  // Offsets are in the board's own units, so the reach is divided by the zoom. At a least zoom of
  // 0.5 it is 242 units, which appear as 121 on the canvas.
  const Vec2 reach{FrameReach / screen->puzzlePanel->MiniZoom()};
  screen->puzzle->imgPuzzleFrame->GetNode().SetOffsets(-reach, reach);
}

void CompletionSequence::PlayTimeline() {
  const Puzzle& puzzle = *screen->puzzle;
  // The times count from here, after the settling pause. The board starts to move at 2 and needs
  // 1.5, so it rests at 3.5, before the panel comes at 4.
  timeline = Sequence{*this};
  timeline.Insert(TopFadesAt, Fade(GroupOf(*screen->tools.topGroup), 0, FadeTime))
      .Insert(ToolsFadeAt, Fade(GroupOf(*screen->tools.newbieToolGroup), 0, FadeTime))
      .Insert(ToolsFadeAt, Fade(GroupOf(screen->puzzlePiecesPanel->GetNode()), 0, FadeTime))
      .InsertCallback(PictureAt, [this] { screen->completionVideoPlayer->Play(); })
      .InsertCallback(PictureAt, [this] { MovePictureAside(); })
      .Insert(PictureAt, Fade(*puzzle.imgPuzzleFinal, 1, FadeTime))
      .Insert(PictureAt, Fade(*puzzle.imgPuzzleFrame, 1, FadeTime))
      .Insert(PictureAt, TweenScale(puzzle.imgPuzzleFrame->GetNode(), 1.0f, FadeTime))
      .InsertCallback(PanelAt, [this] { ShowGameOverViews(); })
      .InsertCallback(EndAt, [this] { OnSequenceComplete(); });
}

// Measured only now, and in the screen's units: until now the view was on its way back from the player's last zoom.
void CompletionSequence::MovePictureAside() {
  const Node& space = GetNode();
  // The board, the panel and the back button have different parents. Bringing their bounds into
  // this node's space makes them comparable.
  const auto measure = [&space](const Node& node) {
    return space.LocalToWorld().Inverse().MapBounds(node.WorldRect());
  };

  Node& board = screen->puzzle->GetNode();
  const Rect safeArea = measure(*GetCurrentGameOverNode().Parent());
  // The area ends at the lower edge of the back button, so the picture cannot be centred behind
  // it.
  const Rect belowBackButton =
      Rect::FromMinMax(safeArea.Min(), {safeArea.XMax(), measure(screen->tools.backButton->GetNode()).y});
  // The panel is measured before it slides in, while it still has its resting place.
  const CompletionDisplayLayout layout =
      CalculateCompletionDisplayLayout(belowBackButton, measure(GetCurrentGameOverNode()), measure(board).Size());

  // The result is in this node's space, and the move needs it in that of the board's parent, so it
  // goes by way of world space.
  TweenLocalMove(board, board.Parent()->ToLocal(space.ToWorld(layout.anchoredPosition)), MoveTime);
  TweenScale(board, layout.scale, MoveTime);
  isPictureAside = true;
}

void CompletionSequence::FollowRefit() {
  // The reach depends on the least zoom, which a refit may change, so the frame is fitted even
  // when the picture has not moved yet.
  FitFrame();
  if (!isPictureAside) return;

  // The picture is laid out from its full size, against the panel's resting place.
  Node& board = screen->puzzle->GetNode();
  KillTweens(board);
  // The layout scale is relative to the full size. If a board of 1000 were measured at 0.6, it
  // would seem to fit a band of 600 as it is, and would get 0.9 instead of 0.6.
  board.SetLocalScale(1.0f);
  CompleteTweens(GetCurrentGameOverNode());
  MovePictureAside();
  // Jumps to the new place, since a refit should not replay the slow move. The buttons are scaled
  // after it, when the board has its final scale.
  CompleteTweens(board);
  screen->puzzle->SetButtonsScale();
}

Node& CompletionSequence::GetCurrentGameOverNode() const {
  return GameState::IsJourneyGame() ? screen->journeyGameOverView->GetNode() : screen->gameOverView->GetNode();
}

void CompletionSequence::ShowGameOverViews() {
  screen->mask->SetRaycastTarget(true);
  // The order matters: the mask goes above the whole screen and the panel above the mask, so the
  // mask catches touches on everything but the panel.
  screen->mask->GetNode().SetAsLastSibling();
  GetCurrentGameOverNode().SetAsLastSibling();
  if (GameState::IsJourneyGame()) {
    screen->journeyGameOverView->Show();
  } else {
    screen->gameOverView->Show();
  }
}

void CompletionSequence::OnSequenceComplete() {
  if (!GameState::IsJourneyGame() || JourneyDataManager::Instance().GetJourneyCurrentLevel() > LastAdFreeJourneyLevel) {
    // Runs alongside the rest, so the controls and rewards do not wait for the video to end.
    StartRoutine(ShowCompletionAdAfterVideo());
  }
  screen->gameOverView->SetMaskShow(false);
  screen->journeyGameOverView->SetMaskShow(false);
  screen->mask->SetRaycastTarget(false);
  SetBackUsable(true, FadeTime);
  ShowSaveShareBtn();
  // Passing this component as owner ties the queued popups to its lifetime.
  CompletionRewards::Give(*this, *screen->GetGameData());
}

Routine CompletionSequence::ShowCompletionAdAfterVideo() {
  // Ends at once when no video was requested. A looping video holds the ad back only until its
  // first round is over.
  co_await WaitWhile([video = screen->completionVideoPlayer] { return video->IsWaitingForFirstPlayback(); });
  co_await NextFrame();

  const bool isJourney = GameState::IsJourneyGame();
  if (auto* ads = AdMediationWrapper::Instance()) {
    ads->ShowInterstitialAd(AdTiming::jigsaw_level_complete, !isJourney, isJourney);
  }
}

void CompletionSequence::ShowSaveShareBtn() {
  Puzzle& puzzle = *screen->puzzle;
  puzzle.saveShareContent->SetActive(true);
  puzzle.SetButtonsScale();

  CanvasGroup& buttons = GroupOf(*puzzle.saveShareContent);
  buttons.SetAlpha(0);
  Fade(buttons, 1, FadeTime);
}

std::array<CanvasGroup*, 3> CompletionSequence::ToolGroups() const {
  return {&GroupOf(*screen->tools.topGroup), &GroupOf(*screen->tools.newbieToolGroup),
          &GroupOf(screen->puzzlePiecesPanel->GetNode())};
}

void CompletionSequence::SetToolsUsable(bool usable) {
  for (CanvasGroup* group : ToolGroups()) {
    // Only the input is switched. The groups stay visible until the timeline fades them, and Reset
    // restores their alpha separately.
    group->SetInteractable(usable);
    group->SetBlocksRaycasts(usable);
  }
}

void CompletionSequence::SetBackUsable(bool usable, Seconds fadeTime) {
  CanvasGroup& back = GroupOf(screen->tools.backButton->GetNode());
  back.SetInteractable(usable);
  // A fade still under way in the other direction would compete with the new one for the same
  // alpha.
  KillTweens(back);
  Fade(back, usable ? 1 : 0, fadeTime);
}

}  // namespace tesselko
