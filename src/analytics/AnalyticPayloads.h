/*
 * Defines the records that become event parameters. Each record lists its fields to a visitor
 * through Members, and Json::ToValue turns a record into the object that AppAnalyticHandler sends.
 * Records that concern a picture embed ImagePuzzleData and let it list its own fields, so these
 * have the same names in each event. Members is a template and cannot be virtual: the static type
 * of the record decides which fields go out.
 */
#pragma once

#include <optional>
#include <string>

// The parameters of the analytics events. Fields are spelt as the parameters are, and sent in the order listed.
namespace tesselko {

// AppAnalyticHandler fills this by position, so the order of the fields matters to it as well as
// to the event. The piece count goes into jigsaw_piece as text, while piece_index stays a number.
struct PieceDragData {
  std::string image_id;
  std::string jigsaw_piece;
  int piece_index = 0;

  void Members(auto& member) {
    member("image_id", image_id);
    member("jigsaw_piece", jigsaw_piece);
    member("piece_index", piece_index);
  }
};

// Also filled by position: the first two fields are both texts, so swapping them would still
// compile and send wrong values.
struct PieceSnapData {
  std::string image_id;
  std::string snap_position;
  int piece_index = 0;

  void Members(auto& member) {
    member("image_id", image_id);
    member("snap_position", snap_position);
    member("piece_index", piece_index);
  }
};

// What every event about a picture says of it.
struct ImagePuzzleData {
  std::string image_id;
  std::string image_source;
  std::string image_type;
  std::string image_category;
  std::string image_collection;
  std::string unlock_method;

  void Members(auto& member) {
    IdentityMembers(member);
    member("unlock_method", unlock_method);
  }

  // The events that tell the progress put it before the unlock method.
  void MembersWithProgress(auto& member, float& jigsaw_progress) {
    // The progress belongs to the enclosing record and is passed in, since it has to land between
    // the fields of the picture.
    IdentityMembers(member);
    member("jigsaw_progress", jigsaw_progress);
    member("unlock_method", unlock_method);
  }

  // The part common to both orders above; a field added here reaches every record that holds a
  // picture.
  void IdentityMembers(auto& member) {
    member("image_id", image_id);
    member("image_source", image_source);
    member("image_type", image_type);
    member("image_category", image_category);
    member("image_collection", image_collection);
  }
};

struct AnalyticJigsawData {
  ImagePuzzleData picture;
  std::string jigsaw_piece;
  float complete_duration = 0;
  std::optional<std::string> image_location;

  void Members(auto& member) {
    picture.Members(member);
    member("jigsaw_piece", jigsaw_piece);
    member("complete_duration", complete_duration);
    member("image_location", image_location);
  }
};

struct JigsawCompleteData : AnalyticJigsawData {
  int complete_num = 0;

  // Hides the inherited Members and calls it by its qualified name; without that call the event
  // would carry complete_num alone.
  void Members(auto& member) {
    AnalyticJigsawData::Members(member);
    member("complete_num", complete_num);
  }
};

struct AnalyticClickPictureData {
  ImagePuzzleData picture;
  float jigsaw_progress = 0;

  void Members(auto& member) { picture.MembersWithProgress(member, jigsaw_progress); }
};

struct BannerShowData {
  std::string image_category;
  std::string image_collection;
  std::string jump_position;

  void Members(auto& member) {
    member("image_category", image_category);
    member("image_collection", image_collection);
    member("jump_position", jump_position);
  }
};

struct HintUseData {
  int hint_usage_count = 0;
  ImagePuzzleData picture;
  float jigsaw_progress = 0;
  float complete_duration = 0;
  std::string jigsaw_piece;

  void Members(auto& member) {
    member("hint_usage_count", hint_usage_count);
    picture.MembersWithProgress(member, jigsaw_progress);
    member("complete_duration", complete_duration);
    member("jigsaw_piece", jigsaw_piece);
  }
};

using LevelCompleteData = HintUseData;

struct HintReciveData : HintUseData {
  int hint_receive_count = 0;

  void Members(auto& member) {
    // Listed before the inherited fields, whereas BackgroundUseData puts its own field after them.
    member("hint_receive_count", hint_receive_count);
    HintUseData::Members(member);
  }
};

struct BackgroundUseData : HintUseData {
  std::string background_id;

  void Members(auto& member) {
    HintUseData::Members(member);
    member("background_id", background_id);
  }
};

struct JigsawSessionEndData {
  ImagePuzzleData picture;
  std::string jigsaw_piece;
  int jigsaw_session_duration = 0;
  int jigsaw_session_hint_count = 0;
  float jigsaw_session_end_progress = 0;
  float jigsaw_progress_diff_last = 0;
  std::string image_location;

  void Members(auto& member) {
    picture.Members(member);
    member("jigsaw_piece", jigsaw_piece);
    member("jigsaw_session_duration", jigsaw_session_duration);
    member("jigsaw_session_hint_count", jigsaw_session_hint_count);
    member("jigsaw_session_end_progress", jigsaw_session_end_progress);
    member("jigsaw_progress_diff_last", jigsaw_progress_diff_last);
    member("image_location", image_location);
  }
};

// Four ints filled by position, so the compiler cannot notice two of them changing places.
struct JigsawBannerADLogData {
  int max_ad_request_count = 0;
  int max_ad_show_success_count = 0;
  int max_ad_load_fail_count = 0;
  int max_ad_show_fail_count = 0;

  void Members(auto& member) {
    member("max_ad_request_count", max_ad_request_count);
    member("max_ad_show_success_count", max_ad_show_success_count);
    member("max_ad_load_fail_count", max_ad_load_fail_count);
    member("max_ad_show_fail_count", max_ad_show_fail_count);
  }
};

}  // namespace tesselko
