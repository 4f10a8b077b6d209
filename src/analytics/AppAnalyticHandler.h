#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Tesselko.h"
#include "analytics/AppAnalyticEventName.h"
#include "engine/io/Json.h"

namespace tesselko {

class BasePictureItemViewData;

// Sends the game's analytics events, and the attribution events that go with some of them.
//
// Until the app services have started, analytics events are dropped, but counts and once-only marks still advance.
// Apart from LogEvent and LogEventWithObject, no sender throws: a failure is logged. With no picture
// nothing is sent. Durations are given in milliseconds and progress in percent.
namespace AppAnalyticHandler {

using Picture = const BasePictureItemViewData*;

void LogEvent(std::string_view eventName, std::string_view parameterName = {}, std::string_view parameterValue = {});

// Texts and numbers among the object's members become parameters; members of other kinds are left out.
void LogEventWithObject(std::string_view eventName, const JsonValue& data);

// LogEventWithObject(AppAnalyticEventName::reward_ad_entry_show, JigsawADLogData::For(AdTiming::hint_1));
template <class Record>
void LogEventWithObject(std::string_view eventName, const Record& data) {
  LogEventWithObject(eventName, Json::ToValue(data, JsonMapping::Plain));
}

// ---- The first drags and the first two snaps of the installation

void LogEventPieceDragFromBottom(const std::string& puzzleId, int pieceCount, int pieceIndex);
void LogEventPieceDragFromBoard(const std::string& puzzleId, int pieceCount, int pieceIndex);
void LogEventPieceSnap(const std::string& puzzleId, const std::string& snapPosition, int pieceIndex);

// ---- Pictures and games

// These two skip a picture without an id.
void LogEventAnalyticJigsaw(std::string_view eventName, Picture picture, int totalCount = 0, float duration = 0);
// Also raises AnalyticCounters::CompletedPuzzles.
void LogEventJigsawComplete(Picture picture, int totalCount, float duration, int curProgress, int hintUsageCount);
// Reports the first four clicks of the installation.
void LogEventClickPicture(Picture picture);
void LogEventJigsawSessionEnd(Picture picture, int pieceCount, int sessionDuration, int sessionHintCount,
                              float curProgress, float progressSinceLast);

// The pages of the home carousel.
void LogEventBannerShow(Picture picture, const std::string& collection, const std::string& jumpPosition);
void LogEventBannerClick(Picture picture, const std::string& collection, const std::string& jumpPosition);

// ---- Tools

void LogEventHintRecived(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount,
                         int hintGetCount);
void LogEventHintUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount);
void LogEventCleanUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount);
void LogEventEdgeUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount);
void LogEventViewUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount);
void LogEventBackgroundSelect(Picture picture, int totalCount, int curProgress, std::int64_t totalTime,
                              int hintUsageCount);
void LogEventBackgroundUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount,
                           int backgroundIndex);

// ---- Ads

// Reports the banner counters at every twentieth banner shown.
void LogEventJigsawBannerShow();

// ---- The journey

// Left out of the event when absent.
using TravelName = std::optional<std::string>;

void LogEventTravelPopupShow(const std::string& travelId, const TravelName& travelName);
void LogEventTravelPopupClick(const std::string& travelId, const TravelName& travelName);
void LogEventTravelComplete(const std::string& travelId, const TravelName& travelName);
void LogEventTravelPageShow(const std::string& pageShowSource, const std::string& travelId,
                            const TravelName& travelName);
void LogEventTravelLevelEnter(const std::string& imageId, int levelNum, const std::string& levelType,
                              const std::string& totalPieces, const std::string& missingPieces,
                              const std::string& travelId, const TravelName& travelName);
void LogEventTravelLevelComplete(const std::string& imageId, int levelNum, const std::string& levelType,
                                 const std::string& totalPieces, const std::string& missingPieces,
                                 const std::string& travelId, const TravelName& travelName);
void LogEventPostcardObtained(const std::string& travelId, const TravelName& travelName, int levelNum);
void LogEventPostcardClickView(const std::string& travelId, const TravelName& travelName, int levelNum);
void LogEventPostcardClickSave(const std::string& travelId, const TravelName& travelName, int levelNum);
void LogEventPostcardClickShare(const std::string& travelId, const TravelName& travelName, int levelNum);
void LogEventAwardPageShow(const std::string& pageShowSource);
void LogEventTravelInterstitialAdShow(const std::string& triggerTiming);
void LogEventTravelRewardVideoAdShow(const std::string& triggerTiming);

}  // namespace AppAnalyticHandler
}  // namespace tesselko
