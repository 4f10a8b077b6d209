/*
 * Runs a web request whose outcome lands in a shared slot that the caller polls. The answer, a
 * time-out and an abort compete for that slot, and the first to fill it wins. Http::Send wraps
 * this in a task that looks once a frame.
 */
#include "engine/io/Http.h"

#include "engine/core/Global.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/io/Reachability.h"
#include "engine/io/curl/HttpThread.h"

namespace engine {

HttpCall::HttpCall(HttpRequest request)
    : control(std::make_shared<HttpControl>()), response(std::make_shared<std::optional<HttpResponse>>()) {
  if (request.timeout > 0) deadline = Time::UnscaledNow() + request.timeout;

  // The lambda shares ownership of the slot, so an answer may still arrive after the HttpCall is
  // gone.
  auto deliver = [ticket = Mailbox::Expect(), response = response](HttpResponse arrived) {
    ticket->Post([response, arrived = std::move(arrived)]() mutable {
      if (!*response) *response = std::move(arrived);
    });
  };
  if (Reachability::IsSwitchedOff()) {
    deliver({.result = HttpResult::ConnectionError, .error = "No network"});
  } else {
    Global<HttpThread>().Start(std::move(request), control, std::move(deliver));
  }
}

HttpCall::~HttpCall() {
  Abort();
}

bool HttpCall::IsDone() {
  // A response that is already there outlasts the deadline, because EndWith then changes nothing.
  if (deadline && Time::UnscaledNow() >= *deadline) EndWith(HttpResult::TimedOut, "Request timeout");
  return response->has_value();
}

float HttpCall::Progress() const {
  return *response && (*response)->Ok() ? 1.0f : control->progress.load();
}

void HttpCall::Abort() {
  EndWith(HttpResult::Aborted, "Request aborted");
}

void HttpCall::EndWith(HttpResult result, std::string error) {
  if (*response) return;
  *response = HttpResponse{.result = result, .error = std::move(error)};
  control->Cancel();
}

Task<HttpResponse> Http::Send(HttpRequest request, std::function<void(float)> onProgress) {
  HttpCall call{std::move(request)};
  while (!call.IsDone()) {
    if (onProgress) onProgress(call.Progress());
    co_await NextFrame();
  }
  // Moving the response out leaves the slot filled, so the destructor's Abort does not cancel a
  // finished request.
  co_return std::move(call.Response());
}

}  // namespace engine
