#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/curl/HttpTransfer.h"

namespace engine {

// The thread on which every transfer runs. Those still running when it is destroyed are dropped.
class HttpThread {
public:
  HttpThread();
  ~HttpThread();

  // `deliver` is called on the HTTP thread, or destroyed uncalled when the transfer is cancelled.
  void Start(HttpRequest request, std::shared_ptr<HttpControl> control, HttpTransfer::Deliver deliver);

private:
  using Transfers = std::vector<std::unique_ptr<HttpTransfer>>;

  void Run();
  void AdmitNew();
  void FinishCompleted();
  void DropWhere(const std::function<bool(const HttpTransfer&)>& condition);

  std::shared_ptr<CURLM> multi;
  std::mutex mutex;
  Transfers incoming;
  Transfers running;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

}  // namespace engine
