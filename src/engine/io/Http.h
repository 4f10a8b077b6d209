#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"

// Web requests. They run on a thread of their own and are started and awaited on the main thread:
//
//   const HttpResponse response = co_await Http::Send({.url = url, .timeout = 10});
//   if (!response.Ok()) Log::Warning("{}", response.error);
//
// Only http and https are spoken, also after a redirect, and certificates are verified. Nothing here throws or logs.
namespace engine {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // With a body the request is a POST, without one a GET.
  std::optional<std::string> body;
  // For the whole request, on Time::UnscaledNow(). Zero is none.
  Seconds timeout = 0;
  // Sends a successful answer here and not to HttpResponse::body. The file appears whole or not at all.
  std::filesystem::path saveTo;
};

enum class HttpResult { Success, ConnectionError, StatusError, FileError, TimedOut, Aborted };

struct HttpResponse {
  HttpResult result = HttpResult::Success;
  // Zero when no answer came.
  int status = 0;
  // Also that of an answer with an error status.
  std::string body;
  // Empty on success.
  std::string error;

  bool Ok() const { return result == HttpResult::Success; }
};

// One request under way, for callers that watch or abort it. It starts when made and is aborted when destroyed.
class HttpCall {
public:
  explicit HttpCall(HttpRequest request);
  HttpCall(const HttpCall&) = delete;
  HttpCall& operator=(const HttpCall&) = delete;
  ~HttpCall();

  // This is also where the time-out is noticed.
  bool IsDone();
  // 0..1. It stays 0 until the end when the server does not tell the size.
  float Progress() const;
  // Ends the call at once with HttpResult::Aborted, unless it is done.
  void Abort();
  // Of a call that is done.
  HttpResponse& Response() { return response->value(); }

private:
  void EndWith(HttpResult result, std::string error);

  std::shared_ptr<struct HttpControl> control;
  std::shared_ptr<std::optional<HttpResponse>> response;
  std::optional<double> deadline;
};

namespace Http {

// Stopping the task aborts the request. `onProgress` is told the progress once a frame while the request runs.
Task<HttpResponse> Send(HttpRequest request, std::function<void(float)> onProgress = {});

}  // namespace Http
}  // namespace engine
