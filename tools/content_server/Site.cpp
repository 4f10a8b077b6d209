/*
 * Works out the reply to a request. Answer sends paths under ApiPath to AnswerApi, which checks
 * the headers, matches the endpoint and builds translated JSON, and other paths to AnswerFile,
 * which serves two HTML pages and rendered files. The helpers report a bad request by throwing
 * Refusal, which carries the HTTP status; Answer turns it into a JSON reply. The order of the
 * checks therefore decides which error a client sees.
 */
#include "content_server/Site.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "content_server/Answers.h"
#include "engine/io/Files.h"

namespace tesselko::server {
namespace {

using Json = Answers::Json;

// The one value of the appid header that CheckHeaders lets through.
constexpr std::int64_t AppId = 8;
constexpr std::int64_t MaxPageSize = 1000;
constexpr std::int64_t MaxInteger = std::numeric_limits<std::int32_t>::max();

enum Status {
  Ok = 200,
  BadRequest = 400,
  Forbidden = 403,
  NotFound = 404,
  WrongMethod = 405,
  WrongType = 415,
  Broken = 500
};

struct Refusal : std::runtime_error {
  Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}
  Status status;
};

// Answer calls this from its catch clauses too, where an exception from dump would escape to the
// caller.
Reply JsonReply(Status status, const Json& content) {
  // Folder names and request paths find their way into replies, and neither need be valid UTF-8.
  return {status, content.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

void RequireMethod(const Request& request, std::string_view method) {
  if (request.method != method) throw Refusal(WrongMethod, fmt::format("{} takes {}", request.path, method));
}

// Printing the number back and comparing catches what from_chars lets pass: "8x" and "08" both
// parse as 8 but differ from "8". Empty or overflowing text leaves the value at 0 and is refused
// as well.
std::int64_t PositiveHeader(const std::string& text, std::string_view name) {
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value < 1 || std::to_string(value) != text) {
    throw Refusal(BadRequest, fmt::format("The header \"{}\" must be a positive number", name));
  }
  return value;
}

void CheckHeaders(const Request& request) {
  if (PositiveHeader(request.appId, "appid") != AppId) throw Refusal(Forbidden, "Unknown app");
  // Only the form of the day is checked; its value is not used.
  PositiveHeader(request.day, "day");
  if (request.language.empty()) throw Refusal(BadRequest, "The header \"lang\" is missing");
}

Json PostedObject(const Request& request) {
  RequireMethod(request, "POST");
  // A prefix match, so that "application/json; charset=utf-8" passes.
  if (!request.contentType.starts_with("application/json")) throw Refusal(WrongType, "The body must be JSON");
  // With exceptions off, malformed text gives a discarded value, which is no object and so fails
  // the next check.
  Json body = Json::parse(request.body, nullptr, false);
  if (!body.is_object()) throw Refusal(BadRequest, "The body must be a JSON object");
  return body;
}

// The JSON type must be an integer, so 2.0 and "2" are refused like a missing member.
std::int64_t IntegerMember(const Json& body, const char* name, std::int64_t largest) {
  const auto member = body.find(name);
  if (member == body.end() || !member->is_number_integer() || *member < 1 || *member > largest) {
    throw Refusal(BadRequest, fmt::format("\"{}\" must be a number from 1 to {}", name, largest));
  }
  return *member;
}

Date DateMember(const Json& body, const char* name) {
  const auto member = body.find(name);
  const auto date = member != body.end() && member->is_string() ? ParseDate(member->get<std::string>()) : std::nullopt;
  if (!date) throw Refusal(BadRequest, fmt::format("\"{}\" must be a date, yyyy-MM-dd", name));
  return *date;
}

const char* ContentType(Rendition::Format format) {
  if (format == Rendition::Format::Video) return "video/mp4";
  return format == Rendition::Format::Png ? "image/png" : "image/jpeg";
}

}  // namespace

// The parameter `assets` is moved from first, hence `this->`. The class must keep declaring that
// member ahead of `catalogue` and `names`, as members are built in order of declaration.
Site::Site(Manifest manifest, std::filesystem::path assets, std::filesystem::path cacheFolder)
    : assets(std::move(assets)),
      catalogue(std::move(manifest), this->assets / "journey"),
      names(this->assets / "names.json"),
      cache(std::move(cacheFolder)) {}

Reply Site::Answer(const Request& request, const Situation& situation) {
  const auto failure = [](Status status, const char* reason) {
    return JsonReply(status, {{"code", status}, {"msg", reason}});
  };
  try {
    return request.path.starts_with(ApiPath) ? AnswerApi(request, situation) : AnswerFile(request);
  } catch (const Refusal& refusal) {
    // Refusal is itself a std::exception, so its clause has to come first.
    return failure(refusal.status, refusal.what());
  } catch (const std::exception& error) {
    return failure(Broken, error.what());
  }
}

// Headers are checked before the endpoint, so a request without them gets 400 even for an unknown
// endpoint.
Reply Site::AnswerApi(const Request& request, const Situation& situation) const {
  CheckHeaders(request);
  const Answers answers(catalogue, situation.siteUrl + FilePath, situation.time);
  const auto reply = [&](Json answer) {
    names.Translate(answer, request.language);
    return JsonReply(Ok, answer);
  };
  const auto endpoint = std::string_view(request.path).substr(std::string_view(ApiPath).size());

  if (endpoint == "/api/item/list/v2") {
    const Json body = PostedObject(request);
    const Category* category = catalogue.FindCategory(IntegerMember(body, "categoryId", MaxInteger));
    // Comes before the page is looked at: an unknown category with a bad pageNum gets 404, not
    // 400.
    if (!category) throw Refusal(NotFound, "No such category");
    const auto page = IntegerMember(body, "pageNum", MaxInteger);
    return reply(answers.PicturePage(*category, page, IntegerMember(body, "pageSize", MaxPageSize)));
  }
  if (endpoint == "/api/item/daily/list") {
    const Json body = PostedObject(request);
    const Date first = DateMember(body, "startTime");
    const Date last = DateMember(body, "endTime");
    if (last < first) throw Refusal(BadRequest, "\"endTime\" lies before \"startTime\"");
    return reply(answers.DailyList(first, last));
  }
  if (endpoint == "/api/banner/home") return reply(answers.Banner(DateMember(PostedObject(request), "date")));

  // The argument is evaluated before the call, so a wrong method is refused only after the answer
  // has been built, which is then dropped.
  const auto get = [&](Json answer) {
    RequireMethod(request, "GET");
    return reply(std::move(answer));
  };
  if (endpoint == "/api/category/list/v2") return get(answers.CategoryList());
  if (endpoint == "/api/category/my_favourite") return get(answers.CollectionList());
  if (endpoint == "/api/travel/info") return get(answers.Journey(situation.journeyId));
  if (endpoint == "/api/travel/baseInfo") return get(answers.JourneyPromotion(situation.journeyId));
  throw Refusal(NotFound, "No such endpoint");
}

Reply Site::AnswerFile(const Request& request) {
  RequireMethod(request, "GET");
  const auto page = [this](const char* name) {
    return Reply{Ok, engine::Files::Read(assets / name).value(), "text/html;charset=utf-8"};
  };
  if (request.path == "/privacy.html") return page("privacy.html");
  if (request.path == "/terms") return page("terms.html");

  // The name is only ever looked up in the catalogue, never joined to a folder.
  const auto rendition = request.path.starts_with(FilePath)
                             ? catalogue.FindFile(request.path.substr(std::string_view(FilePath).size()))
                             : std::nullopt;
  if (!rendition) throw Refusal(NotFound, "No such file");
  // The cached bytes come without a type, so the recipe supplies it.
  return {Ok, cache.Get(*rendition), ContentType(rendition->format)};
}

}  // namespace tesselko::server
