#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The journey as the web API describes it.
namespace tesselko {

// A postcard, as the server offers it and as the album keeps it.
struct JourneyAwardData {
  int level = 0;  // The level that earned it.
  std::int64_t journeyId = 0;
  std::string journeyName;
  int awardId = 0;  // The album holds one postcard for each.
  std::string awardUrl;
  std::string awardFrameUrl;  // Empty for the default frame.
  std::string completeTime;   // The local date it was earned, "yyyy/MM/dd".

  void Members(auto& member) {
    member("level", level);
    member("journeyId", journeyId);
    member("journeyName", journeyName);
    member("awardId", awardId);
    member("awardUrl", awardUrl);
    member("awardFrameUrl", awardFrameUrl);
    member("completeTime", completeTime);
  }
};

// One level's picture.
struct JourneyPuzzleData {
  int id = 0;
  std::string url;
  int sort = 0;
  int unlockMethod = 0;
  int freshType = 0;
  int mainType = 0;
  int status = 0;
  std::string itemAttribute;
  std::string onlineEndTime;
  std::string code;
  int unitDay = 0;
  int journeyStepType = 0;  // Anything but 0 marks an award step. The presence of awardData does not.
  std::optional<JourneyAwardData> awardData;

  void Members(auto& member) {
    member("id", id);
    member("url", url);
    member("sort", sort);
    member("unlockMethod", unlockMethod);
    member("freshType", freshType);
    member("mainType", mainType);
    member("status", status);
    member("itemAttribute", itemAttribute);
    member("onlineEndTime", onlineEndTime);
    member("code", code);
    member("unitDay", unitDay);
    member("journeyStepType", journeyStepType);
    member("awardData", awardData);
  }
};

struct JourneyData {
  std::int64_t journeyId = 0;                                  // A new one starts the player over at level 1.
  std::optional<std::vector<JourneyPuzzleData>> journeyDatas;  // In level order.
  std::string bgPicUrl;
  std::string awardIcon;
  std::string normalStepIcon;
  std::int64_t onlineEndTime = 0;  // Unix milliseconds.
  std::string journeyName;
  std::string journeyDisc;
  std::string colorNum;   // HTML colours: of numbers, ticks and the play button,
  std::string colorLine;  // of the path's lines,
  std::string colorPath;  // and of the path itself.

  void Members(auto& member) {
    member("journeyId", journeyId);
    member("journeyDatas", journeyDatas);
    member("bgPicUrl", bgPicUrl);
    member("awardIcon", awardIcon);
    member("normalStepIcon", normalStepIcon);
    member("onlineEndTime", onlineEndTime);
    member("journeyName", journeyName);
    member("journeyDisc", journeyDisc);
    member("colorNum", colorNum);
    member("colorLine", colorLine);
    member("colorPath", colorPath);
  }
};

// What the popup that promotes a journey shows.
struct JourneyPopupData {
  std::int64_t journeyId = 0;
  std::string headPicUrl;
  std::int64_t onlineEndTime = 0;  // Unix milliseconds.
  std::int64_t onlineTime = 0;
  std::string journeyName;
  std::string journeyDisc;

  void Members(auto& member) {
    member("journeyId", journeyId);
    member("headPicUrl", headPicUrl);
    member("onlineEndTime", onlineEndTime);
    member("onlineTime", onlineTime);
    member("journeyName", journeyName);
    member("journeyDisc", journeyDisc);
  }
};

struct JourneyDataResponse {
  std::optional<JourneyData> data;

  void Members(auto& member) { member("data", data); }
};

struct JourneyPopupDataResponse {
  std::optional<JourneyPopupData> data;

  void Members(auto& member) { member("data", data); }
};

}  // namespace tesselko
