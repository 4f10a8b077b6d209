/*
 * Sends the events of the journey, its levels, postcards and ads. Each public sender lists its
 * parameters as name and value pairs, the helpers add those that name the journey, and
 * LogTravelEvent sends the result to analytics and then tracks the token in attribution. No
 * once-only marks are kept here, so every call reports again. The attribution event carries the
 * token alone, without the pairs, and does not depend on the app services having started.
 */
#include "analytics/AnalyticsAttribution.h"
#include "analytics/AppAnalyticHandler.h"
#include "analytics/GuardedSend.h"

namespace tesselko::AppAnalyticHandler {
namespace {

namespace Name = AppAnalyticEventName;
namespace Token = AttributionEventToken;

using Pairs = JsonValue::Object;

// A pair without a name or without a value is left out.
JsonValue BuildTravelPayload(Pairs pairs) {
  // Erasing keeps the order of the remaining pairs. A postcard event at level 3 without a journey
  // name ends up as travel_id and level_num.
  std::erase_if(pairs, [](const auto& pair) {
    const auto& [name, value] = pair;
    return name.empty() || value.IsNull();
  });
  return JsonValue{std::move(pairs)};
}

// The pairs are taken by value so that they can be moved into the payload. An empty token means
// analytics only.
void LogTravelEvent(std::string_view eventName, const std::string& attributionToken, Pairs pairs) {
  // The event name goes into the label because all senders here share this one function, so
  // __func__ could not tell them apart.
  GuardedSend(fmt::format("LogTravelEvent {}", eventName), [&] {
    // Moves the pairs out, so this body must not run twice. It also comes first: if it throws, the
    // token below is not tracked.
    LogEventWithObject(eventName, BuildTravelPayload(std::move(pairs)));
    if (!attributionToken.empty()) AnalyticsAttribution::TrackEvent(attributionToken);
  });
}

// `pairs` followed by the two that name the journey.
Pairs WithJourney(Pairs pairs, const std::string& travelId, const TravelName& travelName) {
  pairs.push_back({"travel_id", travelId});
  // An absent name becomes a null value, which BuildTravelPayload takes out again; callers need
  // not treat journeys without a name differently.
  pairs.push_back({"travel_name", travelName ? JsonValue{*travelName} : JsonValue{}});
  return pairs;
}

// The number of the level goes out as an integer, while both piece counts are passed on as the
// texts they arrive as.
Pairs LevelPairs(const std::string& imageId, int levelNum, const std::string& levelType, const std::string& totalPieces,
                 const std::string& missingPieces) {
  return {{"image_id", imageId},
          {"level_num", levelNum},
          {"level_type", levelType},
          {"total_pieces", totalPieces},
          {"missing_pieces", missingPieces}};
}

Pairs PostcardPairs(const std::string& travelId, const TravelName& travelName, int levelNum) {
  // Starts from no pairs, so the journey comes first and the level last, the reverse of the level
  // events.
  Pairs pairs = WithJourney({}, travelId, travelName);
  pairs.push_back({"level_num", levelNum});
  return pairs;
}

}  // namespace

void LogEventTravelPopupShow(const std::string& travelId, const TravelName& travelName) {
  LogTravelEvent(Name::travel_popup_show, Token::travel_popup_show, WithJourney({}, travelId, travelName));
}

// The click has no token of its own.
void LogEventTravelPopupClick(const std::string& travelId, const TravelName& travelName) {
  // Attribution therefore counts shows and clicks of the popup together; only the analytics events
  // tell them apart.
  LogTravelEvent(Name::travel_popup_click, Token::travel_popup_show, WithJourney({}, travelId, travelName));
}

void LogEventTravelComplete(const std::string& travelId, const TravelName& travelName) {
  LogTravelEvent(Name::travel_complete, Token::travel_complete, WithJourney({}, travelId, travelName));
}

// The source of the visit stands before the journey, because WithJourney appends to the pairs it
// is given.
void LogEventTravelPageShow(const std::string& pageShowSource, const std::string& travelId,
                            const TravelName& travelName) {
  LogTravelEvent(Name::travel_page_show, Token::travel_page_show,
                 WithJourney({{"page_show_source", pageShowSource}}, travelId, travelName));
}

// Gives eight or nine arguments' worth of texts in a fixed order, most of one type, so a swapped
// pair would compile; levelType, totalPieces and missingPieces need care.
void LogEventTravelLevelEnter(const std::string& imageId, int levelNum, const std::string& levelType,
                              const std::string& totalPieces, const std::string& missingPieces,
                              const std::string& travelId, const TravelName& travelName) {
  LogTravelEvent(
      Name::travel_level_enter, Token::travel_level_enter,
      WithJourney(LevelPairs(imageId, levelNum, levelType, totalPieces, missingPieces), travelId, travelName));
}

// Must keep the same pairs as LogEventTravelLevelEnter if entering and completing a level are to
// be matched; both get them from LevelPairs.
void LogEventTravelLevelComplete(const std::string& imageId, int levelNum, const std::string& levelType,
                                 const std::string& totalPieces, const std::string& missingPieces,
                                 const std::string& travelId, const TravelName& travelName) {
  LogTravelEvent(
      Name::travel_level_complete, Token::travel_level_complete,
      WithJourney(LevelPairs(imageId, levelNum, levelType, totalPieces, missingPieces), travelId, travelName));
}

// The four postcard senders differ in event name and token alone. A parameter added to
// PostcardPairs reaches all of them.
void LogEventPostcardObtained(const std::string& travelId, const TravelName& travelName, int levelNum) {
  LogTravelEvent(Name::postcard_obtained, Token::postcard_obtained, PostcardPairs(travelId, travelName, levelNum));
}

void LogEventPostcardClickView(const std::string& travelId, const TravelName& travelName, int levelNum) {
  LogTravelEvent(Name::postcard_click_view, Token::postcard_click_view, PostcardPairs(travelId, travelName, levelNum));
}

void LogEventPostcardClickSave(const std::string& travelId, const TravelName& travelName, int levelNum) {
  LogTravelEvent(Name::postcard_click_save, Token::postcard_click_save, PostcardPairs(travelId, travelName, levelNum));
}

void LogEventPostcardClickShare(const std::string& travelId, const TravelName& travelName, int levelNum) {
  LogTravelEvent(Name::postcard_click_share, Token::postcard_click_share,
                 PostcardPairs(travelId, travelName, levelNum));
}

// Takes no journey, so this event cannot be tied to one by its parameters.
void LogEventAwardPageShow(const std::string& pageShowSource) {
  LogTravelEvent(Name::award_page_show, Token::award_page_show, {{"page_show_source", pageShowSource}});
}

// The timing is passed through as given, with no check against a list of known values.
void LogEventTravelInterstitialAdShow(const std::string& triggerTiming) {
  LogTravelEvent(Name::travel_int_ad_show, Token::travel_int_ad_show, {{"trigger_timing", triggerTiming}});
}

void LogEventTravelRewardVideoAdShow(const std::string& triggerTiming) {
  LogTravelEvent(Name::travel_rv_ad_show, Token::travel_rv_ad_show, {{"trigger_timing", triggerTiming}});
}

}  // namespace tesselko::AppAnalyticHandler
