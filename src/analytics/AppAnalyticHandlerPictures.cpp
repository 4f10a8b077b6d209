/*
 * Turns a picture and the state of its puzzle into event payloads and logs them; completed puzzles
 * are also tracked for attribution. Each public function runs its work under GuardedSend, so a
 * standard exception thrown while a payload is built or sent ends as a log line. The describing
 * helpers rely on that and throw when there is no picture, whereas functions that test the picture
 * first drop the event silently. Durations arrive in milliseconds and leave in seconds. The
 * numbers in the level events come from AnalyticCounters, which is raised before the payload is
 * built.
 */
#include <algorithm>
#include <array>

#include "analytics/AnalyticCounters.h"
#include "analytics/AnalyticPayloads.h"
#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticHandler.h"
#include "analytics/GuardedSend.h"
#include "content/pictures/BasePictureItemViewData.h"
#include "engine/io/Preferences.h"
#include "framework/repositories/DataHandler.h"

namespace tesselko::AppAnalyticHandler {
namespace {

constexpr int MillisecondsPerSecond = 1000;
constexpr int ReportedClicks = 4;
// Must stay in ascending order, because LogEventJigsawComplete searches it with a binary search.
// Each number here becomes part of an event name and is also used to look up an attribution token.
constexpr std::array ReportedCompletions{1, 2, 3, 4, 5, 7, 10, 15, 20, 25, 30};

// The null test comes first, so the id is never asked of a missing picture. Callers return quietly
// on false, which leaves no error in the log, unlike the exception from Describe.
bool HasId(Picture picture) {
  return picture && !picture->PictureID().empty();
}

// Throws when there is no picture.
ImagePuzzleData Describe(Picture picture) {
  if (!picture) throw std::invalid_argument("there is no picture");
  return {.image_id = picture->PictureID(),
          .image_source = picture->PictureSource(),
          .image_type = picture->PictureType(),
          .image_category = std::to_string(picture->CategoryID()),
          .image_collection = picture->PictureCollection(),
          .unlock_method = picture->UnlockMethod()};
}

// Shared by the hint, tool and background events. The time is converted to float before the
// division, so fractions of a second survive: 90500 ms becomes 90.5. Throws through Describe when
// there is no picture, so call it inside a GuardedSend.
HintUseData DescribeGame(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount) {
  return {.hint_usage_count = hintUsageCount,
          .picture = Describe(picture),
          .jigsaw_progress = static_cast<float>(curProgress),
          .complete_duration = static_cast<float>(totalTime) / MillisecondsPerSecond,
          .jigsaw_piece = std::to_string(totalCount)};
}

// A collection's page has a category and no picture id, so the id is not asked for.
void SendBannerEvent(std::string_view eventName, Picture picture, const std::string& collection,
                     const std::string& jumpPosition) {
  if (!picture) return;
  LogEventWithObject(eventName, BannerShowData{std::to_string(picture->CategoryID()), collection, jumpPosition});
}

// The sender is passed in because __func__ here would name this helper, and a logged failure could
// not be traced to the tool that reported it. The payload is built inside the lambda so that an
// exception from Describe is caught too.
void SendToolEvent(std::string_view sender, std::string_view eventName, Picture picture, int totalCount,
                   int curProgress, std::int64_t totalTime, int hintUsageCount) {
  GuardedSend(sender, [&] {
    LogEventWithObject(eventName, DescribeGame(picture, totalCount, curProgress, totalTime, hintUsageCount));
  });
}

}  // namespace

void LogEventAnalyticJigsaw(std::string_view eventName, Picture picture, int totalCount, float duration) {
  GuardedSend(__func__, [&] {
    if (!HasId(picture)) return;
    // The duration is a float, so the division keeps fractions of a second.
    LogEventWithObject(eventName, AnalyticJigsawData{Describe(picture), std::to_string(totalCount),
                                                     duration / MillisecondsPerSecond, picture->PictureSort()});
  });
}

void LogEventJigsawComplete(Picture picture, int totalCount, float duration, int curProgress, int hintUsageCount) {
  GuardedSend(__func__, [&] {
    if (!HasId(picture)) return;
    // Raised only after the id check, so a picture without an id does not use up a completion
    // number. The same value goes into the general event and decides below whether a numbered one
    // follows.
    const int completed = AnalyticCounters::Raise(AnalyticCounters::CompletedPuzzles);
    const AnalyticJigsawData game{Describe(picture), std::to_string(totalCount), duration / MillisecondsPerSecond};
    LogEventWithObject(AppAnalyticEventName::jigsaw_complete, JigsawCompleteData{game, completed});
    AnalyticsAttribution::TrackEvent(AttributionEventToken::jigsaw_complete);

    // The seventh completion goes on to send level_7_complete, while the eighth stops here, having
    // sent only the general event.
    if (!std::ranges::binary_search(ReportedCompletions, completed)) return;
    // The duration and piece count are taken from the payload built above, where the duration is
    // already in seconds; dividing it again would shrink it a thousandfold.
    LogEventWithObject(fmt::format("level_{}_complete", completed),
                       LevelCompleteData{hintUsageCount, game.picture, static_cast<float>(curProgress),
                                         game.complete_duration, game.jigsaw_piece});
    AnalyticsAttribution::TrackEvent(AttributionEventToken::GetLevelCompleteToken(completed).value_or(""));
  });
}

void LogEventClickPicture(Picture picture) {
  GuardedSend(__func__, [&] {
    // Once the stored count has reached 4, clicks are neither counted nor sent, so the counter
    // stops growing. The check has to precede the raise, or the fifth click would be numbered and
    // reported as well.
    if (Preferences::GetInt(AnalyticCounters::PictureClicks) >= ReportedClicks) return;
    const int click = AnalyticCounters::Raise(AnalyticCounters::PictureClicks);
    AnalyticClickPictureData data{Describe(picture)};
    // Progress is looked up by the id that Describe has just copied into the payload, so this must
    // follow the line above.
    data.jigsaw_progress = static_cast<float>(DataHandler::GetPuzzleProgress(data.picture.image_id));
    LogEventWithObject(fmt::format("level_{}_click", click), data);
  });
}

void LogEventJigsawSessionEnd(Picture picture, int pieceCount, int sessionDuration, int sessionHintCount,
                              float curProgress, float progressSinceLast) {
  GuardedSend(__func__, [&] {
    // Braced initializers are evaluated in order, so with no picture Describe throws before
    // PictureSort is reached through the null pointer; keep the picture member ahead of
    // image_location. Both operands of the duration's division are integers, so it yields whole
    // seconds: 90500 ms becomes 90, not the 90.5 that DescribeGame would give.
    LogEventWithObject(AppAnalyticEventName::jigsaw_session_end,
                       JigsawSessionEndData{.picture = Describe(picture),
                                            .jigsaw_piece = std::to_string(pieceCount),
                                            .jigsaw_session_duration = sessionDuration / MillisecondsPerSecond,
                                            .jigsaw_session_hint_count = sessionHintCount,
                                            .jigsaw_session_end_progress = curProgress,
                                            .jigsaw_progress_diff_last = progressSinceLast,
                                            .image_location = picture->PictureSort()});
  });
}

void LogEventBannerShow(Picture picture, const std::string& collection, const std::string& jumpPosition) {
  GuardedSend(__func__,
              [&] { SendBannerEvent(AppAnalyticEventName::banner_show_once, picture, collection, jumpPosition); });
}

void LogEventBannerClick(Picture picture, const std::string& collection, const std::string& jumpPosition) {
  GuardedSend(__func__,
              [&] { SendBannerEvent(AppAnalyticEventName::banner_click, picture, collection, jumpPosition); });
}

void LogEventHintRecived(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount,
                         int hintGetCount) {
  GuardedSend(__func__, [&] {
    // Built as a separate value because the payload nests the common game data beside the number
    // of hints received.
    const HintUseData game = DescribeGame(picture, totalCount, curProgress, totalTime, hintUsageCount);
    LogEventWithObject(AppAnalyticEventName::hint_item_received, HintReciveData{game, hintGetCount});
  });
}

void LogEventHintUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount) {
  SendToolEvent(__func__, AppAnalyticEventName::hint_item_used, picture, totalCount, curProgress, totalTime,
                hintUsageCount);
}

void LogEventCleanUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount) {
  SendToolEvent(__func__, "clean_item_used", picture, totalCount, curProgress, totalTime, hintUsageCount);
}

void LogEventEdgeUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount) {
  SendToolEvent(__func__, "edge_item_used", picture, totalCount, curProgress, totalTime, hintUsageCount);
}

void LogEventViewUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount) {
  SendToolEvent(__func__, "view_item_used", picture, totalCount, curProgress, totalTime, hintUsageCount);
}

void LogEventBackgroundSelect(Picture picture, int totalCount, int curProgress, std::int64_t totalTime,
                              int hintUsageCount) {
  // The event name is the same as in LogEventBackgroundUse, whose payload adds the background's
  // index; a change to the name has to be made in both.
  SendToolEvent(__func__, "background_item_used", picture, totalCount, curProgress, totalTime, hintUsageCount);
}

void LogEventBackgroundUse(Picture picture, int totalCount, int curProgress, std::int64_t totalTime, int hintUsageCount,
                           int backgroundIndex) {
  GuardedSend(__func__, [&] {
    const HintUseData game = DescribeGame(picture, totalCount, curProgress, totalTime, hintUsageCount);
    LogEventWithObject("background_item_used", BackgroundUseData{game, std::to_string(backgroundIndex)});
  });
}

}  // namespace tesselko::AppAnalyticHandler
