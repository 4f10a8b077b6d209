// What the game screen tells analytics.

#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticEventName.h"
#include "analytics/AppAnalyticHandler.h"
#include "analytics/AttributionEventToken.h"
#include "analytics/JigsawADLogData.h"
#include "progress/journey/JourneyDataManager.h"
#include "puzzle/board/Puzzle.h"
#include "saves/GameState.h"
#include "screens/game/GamePanel.h"

namespace tesselko {
namespace {

// Reports the finished level, and the whole journey too if this level was its last. It relies on
// RecordCompletion saving first, since that save moves the journey on and IsCompleted is asked
// here.
void ReportJourneyLevel(const JourneyItemData& item) {
  JourneyDataManager& journeys = JourneyDataManager::Instance();
  if (!journeys.journeyData) return;
  const std::string journeyId = std::to_string(journeys.journeyData->journeyId);
  const std::string& journeyName = journeys.journeyData->journeyName;

  const JourneyLevel& level = item.LevelData;
  // A level without an id is reported with an empty one.
  AppAnalyticHandler::LogEventTravelLevelComplete(item.Id ? std::to_string(*item.Id) : "", level.level, level.type,
                                                  std::to_string(level.totalPieces),
                                                  std::to_string(level.missingPieces), journeyId, journeyName);
  if (journeys.IsCompleted()) AppAnalyticHandler::LogEventTravelComplete(journeyId, journeyName);
}

}  // namespace

// Null before the first game, and also when the game's data carries no picture.
const BasePictureItemViewData* GamePanel::Picture() const {
  return mGameMenuOverlayOpenData ? mGameMenuOverlayOpenData->mPictureItemData.get() : nullptr;
}

// Reads the open data without a check, so it may run only after Open has stored it.
void GamePanel::ReportGameStart() const {
  AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::jigsaw_page_enter, Picture(),
                                             mGameMenuOverlayOpenData->totalCount);
  AnalyticsAttribution::TrackEvent(AttributionEventToken::jigsaw_page_enter);
  AppAnalyticHandler::LogEventWithObject(AppAnalyticEventName::reward_ad_entry_show,
                                         JigsawADLogData::For(AdTiming::hint_1));
}

// Sends the progress and the gain since loading: a game loaded at 40 percent and left at 55
// reports 55 and 15. A game without a save counts from 0.
void GamePanel::ReportSessionEnd() const {
  const int progress = PuzzleProgress();
  AppAnalyticHandler::LogEventJigsawSessionEnd(Picture(), TotalPiecesCount(),
                                               static_cast<int>(puzzle->GetCurGameTime()), HintsUsed(), progress,
                                               progress - lastPuzzleProgress);
}

void GamePanel::ReportCompletion() const {
  AppAnalyticHandler::LogEventJigsawComplete(Picture(), TotalPiecesCount(), puzzle->GetTotalGameTime(),
                                             PuzzleProgress(), HintsUsed());
  // A level is reported only if the picture carries its journey item; the general report above
  // goes out in either case.
  if (GameState::IsJourneyGame() && Picture() && Picture()->mJourneyItemData) {
    ReportJourneyLevel(*Picture()->mJourneyItemData);
  }
}

// Puts the four values that the tool reports share in front of the tool's own, so a sender must
// take the picture, piece count, percent and total time first, in that order.
template <class Sender, class... Values>
void GamePanel::ReportTool(Sender send, Values... values) const {
  send(Picture(), TotalPiecesCount(), PuzzleProgress(), puzzle->GetTotalGameTime(), values...);
}

// Both hint reports send the counts that the caller passes in, where the other tools ask HintsUsed
// for the current one.
void GamePanel::LogEventHintRecived(int hintUseCount, int hintGetCount) {
  ReportTool(AppAnalyticHandler::LogEventHintRecived, hintUseCount, hintGetCount);
}

void GamePanel::LogEventHintUse(int hintUseCount) {
  ReportTool(AppAnalyticHandler::LogEventHintUse, hintUseCount);
}

void GamePanel::LogEventCleanUse() {
  ReportTool(AppAnalyticHandler::LogEventCleanUse, HintsUsed());
}

void GamePanel::LogEventEdgeUse() {
  ReportTool(AppAnalyticHandler::LogEventEdgeUse, HintsUsed());
}

void GamePanel::LogEventViewUse() {
  ReportTool(AppAnalyticHandler::LogEventViewUse, HintsUsed());
}

// The hint count goes before the index of the background, in the order that the sender receives
// them.
void GamePanel::LogEventBackGroundUse(int index) {
  ReportTool(AppAnalyticHandler::LogEventBackgroundUse, HintsUsed(), index);
}

}  // namespace tesselko
