/*
 * Turns records into JSON objects, the objects into analytics parameters, and passes them to the
 * analytics service once the app services are up. Once-only events claim a mark in the preferences
 * first and may go to attribution too, from the same payload. The banner report reads counters
 * that are raised elsewhere.
 */
#include "analytics/AppAnalyticHandler.h"

#include "analytics/AnalyticCounters.h"
#include "analytics/AnalyticPayloads.h"
#include "analytics/AnalyticsAttribution.h"
#include "analytics/GuardedSend.h"
#include "engine/core/Global.h"
#include "engine/io/Preferences.h"
#include "saves/AppDomainFlags.h"
#include "services/analytics/AnalyticsService.h"

namespace tesselko::AppAnalyticHandler {
namespace {

constexpr int BannersPerBatchReport = 20;

// The flag is read at each call and before the service is looked up, so nothing is queued and no
// service is needed early.
void Send(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
  if (AppDomainFlags::Get().IsAppServicesInitialized) Locate<AnalyticsService>().LogEvent(eventName, parameters);
}

// Our numbers are floats and 32-bit integers, which the service takes widened.
std::vector<AnalyticsParameter> ToParameters(const JsonValue::Object& members) {
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [name, value] : members) {
    if (const auto* text = value.As<std::string>()) {
      parameters.push_back({name, *text});
    } else if (const auto* number = value.As<double>()) {
      // Going through float gives the value the field really held: a double of 0.1 goes out as
      // about 0.10000000149.
      parameters.push_back({name, double{static_cast<float>(*number)}});
    } else if (const auto* integer = value.As<std::int64_t>()) {
      parameters.push_back({name, std::int64_t{static_cast<std::int32_t>(*integer)}});
    }
  }
  return parameters;
}

// A text stays as it is, and a number is written the same way in every locale.
std::string ConvertParameterToString(const JsonValue& value) {
  return value.ToString();
}

// Takes over all members as texts, with no filter by kind as in ToParameters.
AttributionParameters BuildAttributionParameters(const JsonValue::Object& members) {
  AttributionParameters parameters;
  for (const auto& [name, value] : members) parameters.emplace_back(name, ConvertParameterToString(value));
  return parameters;
}

// The event's name is also its mark among the preferences and the name of its token.
template <class Record>
bool SendOnceWithAttribution(std::string_view eventName, const Record& data) {
  // Claimed before anything is sent, so a failure further down does not bring the event back at
  // the next call. The attribution event goes out even while Send is still dropping.
  if (!AnalyticCounters::ClaimOnce(eventName)) return false;
  const JsonValue payload = Json::ToValue(data, JsonMapping::Plain);
  // A JsonValue picks the plain overload over the template, so the payload is not converted a
  // second time.
  LogEventWithObject(eventName, payload);
  AnalyticsAttribution::TrackEvent(AttributionEventToken::Token{eventName},
                                   BuildAttributionParameters(*payload.As<JsonValue::Object>()));
  return true;
}

}  // namespace

void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue) {
  Send(eventName, {{std::string{parameterName}, std::string{parameterValue}}});
}

void LogEventWithObject(std::string_view eventName, const JsonValue& data) {
  const auto* members = data.As<JsonValue::Object>();
  // Data that is not an object still sends the event, with no parameters.
  Send(eventName, members ? ToParameters(*members) : std::vector<AnalyticsParameter>{});
}

void LogEventPieceDragFromBottom(const std::string& puzzleId, int pieceCount, int pieceIndex) {
  // Taken outside the lambda, __func__ names this sender; inside it would name the lambda's call
  // operator.
  GuardedSend(__func__, [&] {
    SendOnceWithAttribution(AppAnalyticEventName::first_drag_from_bottom,
                            PieceDragData{puzzleId, std::to_string(pieceCount), pieceIndex});
  });
}

void LogEventPieceDragFromBoard(const std::string& puzzleId, int pieceCount, int pieceIndex) {
  GuardedSend(__func__, [&] {
    if (!AnalyticCounters::ClaimOnce(AppAnalyticEventName::first_drag_in_board)) return;
    LogEventWithObject(AppAnalyticEventName::first_drag_in_board,
                       PieceDragData{puzzleId, std::to_string(pieceCount), pieceIndex});
  });
}

void LogEventPieceSnap(const std::string& puzzleId, const std::string& snapPosition, int pieceIndex) {
  GuardedSend(__func__, [&] {
    const PieceSnapData data{puzzleId, snapPosition, pieceIndex};
    // The return keeps one snap from claiming both marks. The first call sends first_piece_snap,
    // the second finds that mark taken and sends second_piece_snap, and from the third on nothing
    // is sent.
    if (SendOnceWithAttribution(AppAnalyticEventName::first_piece_snap, data)) return;
    SendOnceWithAttribution(AppAnalyticEventName::second_piece_snap, data);
  });
}

void LogEventJigsawBannerShow() {
  GuardedSend(__func__, [] {
    const int shown = Preferences::GetInt(AnalyticCounters::BannersShown);
    // 0 is a multiple of 20 too, so it is ruled out separately. The count is only read here: a
    // second call while it stands at 20 would report again.
    if (shown <= 0 || shown % BannersPerBatchReport != 0) return;
    // A banner has no display failure of its own: it fails to show by failing to load.
    const int failures = Preferences::GetInt(AnalyticCounters::BannerLoadFailures);
    // Totals of the installation, not of the last twenty banners.
    LogEventWithObject(
        AppAnalyticEventName::banner_ad_batch_report,
        JigsawBannerADLogData{Preferences::GetInt(AnalyticCounters::BannerRequests), shown, failures, failures});
  });
}

}  // namespace tesselko::AppAnalyticHandler
