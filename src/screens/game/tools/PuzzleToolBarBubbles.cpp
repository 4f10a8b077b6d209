// The bubbles with which the tool tutorials point at the tools.

#include <ranges>
#include <utility>

#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticHandler.h"
#include "framework/messaging/MessageBus.h"
#include "progress/tutorials/NewbieToolManager.h"
#include "screens/game/tools/HintButtonAnimator.h"
#include "screens/game/tools/PuzzleToolBar.h"

namespace tesselko {
namespace {

// One guide goes out twice, by name to the analytics and by token to the attribution service, so
// the two arguments must stand for the same event.
void ReportGuide(std::string_view eventName, const AttributionEventToken::Token& token) {
  AppAnalyticHandler::LogEvent(eventName);
  AnalyticsAttribution::TrackEvent(token);
}

void HideBubble(Node& bubble) {
  // Has to be asked before the bubble is hidden. A bubble that is already gone publishes nothing,
  // so closing it twice completes its step once.
  if (bubble.IsActiveSelf()) MessageBus::Publish(GameMessage::ToolNewbieStepComplate);
  bubble.SetActive(false);
}

}  // namespace

void PuzzleToolBar::SubscribeToTutorials() {
  MessageBus::Subscribe(GameMessage::SideNewbieStepStart, *this, &PuzzleToolBar::OnSideStepStart);
  MessageBus::Subscribe(GameMessage::ClearNewbieStepStart, *this, &PuzzleToolBar::OnClearStepStart);
  MessageBus::Subscribe(GameMessage::BigPicNewbieStepStart, *this, &PuzzleToolBar::OnBigPicStepStart);
  MessageBus::Subscribe(GameMessage::ChangeSkinNewbieStepStart, *this, &PuzzleToolBar::OnChangeSkinStepStart);
  MessageBus::Subscribe(GameMessage::TipsNewbieStepStart, *this, &PuzzleToolBar::OnTipsStepStart);
}

void PuzzleToolBar::OnSideStepStart() {
  ShowStepNewbieTips(*sideNewbieStepTips, AppAnalyticEventName::edge_pieces_guide,
                     AttributionEventToken::edge_pieces_guide);
}

void PuzzleToolBar::OnClearStepStart() {
  ShowStepNewbieTips(*clearPiecesStepTips, AppAnalyticEventName::clean_board_guide,
                     AttributionEventToken::clean_board_guide);
}

void PuzzleToolBar::OnBigPicStepStart() {
  ShowStepNewbieTips(*bigPicStepTips, AppAnalyticEventName::view_original_guide,
                     AttributionEventToken::view_original_guide);
}

void PuzzleToolBar::OnChangeSkinStepStart() {
  ShowStepNewbieTips(*changeSkinStepTips, AppAnalyticEventName::switch_background_guide,
                     AttributionEventToken::switch_background_guide);
}

void PuzzleToolBar::ShowStepNewbieTips(Node& bubble, std::string_view eventName,
                                       const AttributionEventToken::Token& token) {
  // Reported on each call, even if the bubble is already on screen.
  ReportGuide(eventName, token);
  // The bubble stays until the next touch runs this action. Should its step start twice before
  // that, two actions are stored, and the second finds the bubble inactive and does no more. The
  // handle is captured by value because the action outlives this call.
  tipsCloseActions.emplace_back([bubble = Handle<Node>{bubble}] { HideBubble(*bubble); });
  bubble.SetActive(true);
}

// The hint has no bubble: its button rings instead, until it is used.
void PuzzleToolBar::SetShowTipsStepNewbieTips(bool isShow) {
  const auto* tutorials = NewbieToolManager::Instance();
  // Guards both directions, so OnButtonTipClicked must stop the ringing before it marks the step
  // complete. In the other order this line would return early and the button would ring on.
  if (!tutorials || !tutorials->GetNeedTipsStep()) return;
  if (!isShow) return tipsAnim->Play(HintButtonAnimator::Clip::Idol);
  // With no hints left a tap leads to an ad and not to a hint, so the button neither rings nor
  // reports the guide.
  if (autoSnapCount == 0) return;
  ReportGuide(AppAnalyticEventName::hint_tool_guide, AttributionEventToken::hint_tool_guide);
  tipsAnim->Play(HintButtonAnimator::Clip::TipMove);
}

void PuzzleToolBar::CheckClickCloseTips() {
  // The list is emptied before any action runs, because hiding a bubble publishes a message that
  // may start the next step. The action which that step adds then waits for the next touch and
  // cannot disturb this loop. With no bubble open, the touch does nothing here.
  const auto actions = std::exchange(tipsCloseActions, {});
  for (const auto& close : std::views::reverse(actions)) close();
}

}  // namespace tesselko
