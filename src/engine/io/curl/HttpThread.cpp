/*
 * Runs all transfers on one thread through a single curl multi handle. Start queues a transfer
 * under the mutex and wakes the thread; Run then admits it, drives it and finishes it. `running`
 * belongs to that thread alone, so only `incoming` needs the lock.
 */
#include "engine/io/curl/HttpThread.h"

#include <algorithm>

namespace engine {
namespace {

// New work, data and cancellation all wake the thread early.
constexpr int LongestSleepMilliseconds = 1000;

std::shared_ptr<CURLM> OpenCurl() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // The global cleanup has to follow the multi handle's own. A Cancel in progress may hold the
  // last reference for a moment, and then both happen there.
  return {curl_multi_init(), [](CURLM* multi) {
            curl_multi_cleanup(multi);
            curl_global_cleanup();
          }};
}

}  // namespace

// `thread` is the last member, so everything Run uses exists before it starts.
HttpThread::HttpThread() : multi(OpenCurl()), thread([this] { Run(); }) {}

HttpThread::~HttpThread() {
  // Set before the wake-up, or the thread could wake, see no stop and sleep again.
  stopping = true;
  curl_multi_wakeup(multi.get());
  thread.join();
}

void HttpThread::Start(HttpRequest request, std::shared_ptr<HttpControl> control, HttpTransfer::Deliver deliver) {
  // Set before the transfer is queued, so that Cancel can wake the thread from then on.
  control->runner = multi;
  const std::scoped_lock lock{mutex};
  incoming.push_back(std::make_unique<HttpTransfer>(std::move(request), std::move(control), std::move(deliver)));
  curl_multi_wakeup(multi.get());
}

void HttpThread::Run() {
  while (!stopping) {
    AdmitNew();
    // Comes after admission, so a transfer cancelled while queued is dropped before curl does any
    // work on it.
    DropWhere(&HttpTransfer::IsCancelled);
    int stillRunning = 0;
    curl_multi_perform(multi.get(), &stillRunning);
    FinishCompleted();
    // A wake-up sent since the last poll makes this one return at once, so work queued during the
    // steps above does not wait for the timeout.
    curl_multi_poll(multi.get(), nullptr, 0, LongestSleepMilliseconds, nullptr);
  }
  DropWhere([](const HttpTransfer&) { return true; });
}

void HttpThread::AdmitNew() {
  Transfers admitted;
  {
    const std::scoped_lock lock{mutex};
    // Taking the queue out keeps the lock short. Finish calls `deliver`, and one that called Start
    // would deadlock if the mutex were still held.
    admitted.swap(incoming);
  }
  for (auto& transfer : admitted) {
    if (const CURLcode code = transfer->Prepare(); code != CURLE_OK) {
      transfer->Finish(code);
    } else if (curl_multi_add_handle(multi.get(), transfer->Easy()) != CURLM_OK) {
      transfer->Finish(CURLE_FAILED_INIT);
    } else {
      running.push_back(std::move(transfer));
    }
  }
}

void HttpThread::FinishCompleted() {
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Handles enter the multi handle only together with an entry in `running`, so the search finds
    // one.
    const auto transfer = std::ranges::find(running, message->easy_handle, &HttpTransfer::Easy);
    if (!(*transfer)->IsCancelled()) (*transfer)->Finish(message->data.result);
    // The order matters: removing the handle invalidates `message`, so its result is read first,
    // and erasing destroys the easy handle, which must have left the multi handle by then.
    curl_multi_remove_handle(multi.get(), (*transfer)->Easy());
    running.erase(transfer);
  }
}

void HttpThread::DropWhere(const std::function<bool(const HttpTransfer&)>& condition) {
  std::erase_if(running, [&](const auto& transfer) {
    if (!condition(*transfer)) return false;
    curl_multi_remove_handle(multi.get(), transfer->Easy());
    return true;
  });
}

}  // namespace engine
