#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/Http.h"

namespace engine {

// What a call on the main thread and its transfer tell each other.
struct HttpControl {
  void Cancel() {
    cancelled = true;
    if (const auto multi = runner.lock()) curl_multi_wakeup(multi.get());
  }

  std::atomic<float> progress = 0;
  std::atomic<bool> cancelled = false;
  std::weak_ptr<CURLM> runner;
};

// One request as curl sees it. After construction it belongs to the HTTP thread.
class HttpTransfer {
public:
  using Deliver = std::function<void(HttpResponse)>;

  HttpTransfer(HttpRequest request, std::shared_ptr<HttpControl> control, Deliver deliver);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* Easy() const { return easy.get(); }
  bool IsCancelled() const { return control->cancelled; }

  // Anything but CURLE_OK means that the request must not be sent.
  CURLcode Prepare();
  // Delivers the response.
  void Finish(CURLcode code);

private:
  static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self);
  static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);

  bool Receive(std::string_view bytes);
  int Status() const;
  HttpResponse Conclude(CURLcode code);

  // First, so that it goes last: whoever waits for the transfer to end then finds its temporary file gone.
  Deliver deliver;
  HttpRequest request;
  std::shared_ptr<HttpControl> control;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  std::optional<AtomicFile> file;
  std::string body;
};

}  // namespace engine
