#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content_server/Calendar.h"
#include "content_server/Exchange.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tesselko::server {

class Site;

// A stand-in for the content web API: a real HTTP server on the loopback interface, run on threads of its own.
//
//   ContentServer server({.resourceFolder = resources, .cacheFolder = cache});
//   server.Start();
//   client.SetBaseUrl(server.BaseUrl());
//
// Construct, start and stop it on one thread. It may be adjusted and inspected while it serves.
class ContentServer {
public:
  // Fixed, because saves and caches hold picture URLs; below the range that the system hands out by itself.
  static constexpr int DefaultPort = 28417;
  static constexpr std::int64_t DefaultJourneyId = 1001;

  struct Options {
    std::filesystem::path resourceFolder;  // The game's resources.
    std::filesystem::path cacheFolder;     // Keeps rendered files. Servers may share one, even at the same time.
    std::filesystem::path pictureFolder;   // When set, its sub-folders are the categories, in place of the manifest's.
    int port = DefaultPort;                // 0 picks a free one.
    bool recordRequests = false;           // See Requests().
  };

  // A way to misbehave, for trying a client against a bad day.
  struct Fault {
    static constexpr std::chrono::hours Stall{24};  // A delay that only ClearFaults() or Stop() ends.

    std::string pathPart;                // Applies to paths that contain this: empty for all.
    std::chrono::milliseconds delay{0};  // Real time that passes before the reply.
    std::optional<Reply> reply;          // Sent in place of the true reply.
    std::function<void(Reply&)> mangle;  // Changes the reply. Called on the server's threads, several at once.
    bool cutOff = false;                 // The connection drops halfway through the body.
    std::optional<int> times;            // How many requests it spoils; every one when absent.
  };

  // Throws when the pictures cannot be listed.
  explicit ContentServer(const Options& options);
  ~ContentServer();

  // False when the port is taken: the URLs then lead to whoever has it, most likely another game's server.
  // A server that is started again after Stop() comes back on the same port.
  bool Start();
  // Returns once the requests in progress have ended.
  void Stop();

  // "http://127.0.0.1:port", the home of "/privacy.html" and "/terms". With port 0, known once started.
  std::string SiteUrl() const { return SiteUrlFor(port); }
  static std::string SiteUrlFor(int port);
  // SiteUrl() + "/app-api".
  std::string BaseUrl() const;

  // Stops the server's clock at `time`. Until then it follows the system's clock and time zone.
  void SetTime(ServerTime time);
  void SetJourneyId(std::int64_t id);
  // Of the faults that apply to a request, the one added first is used.
  void AddFault(Fault fault);
  // Also lets delayed requests go on at once.
  void ClearFaults();
  // The requests so far whose path contains `pathPart`; none without Options::recordRequests.
  std::vector<Request> Requests(std::string_view pathPart = {}) const;

private:
  void Serve(const httplib::Request& incoming, httplib::Response& outgoing);
  Fault TakeFault(const std::string& path);

  const std::unique_ptr<Site> site;
  const bool recordRequests;
  int port;
  std::unique_ptr<httplib::Server> http;
  std::thread listener;

  mutable std::mutex mutex;  // Guards everything below.
  std::condition_variable delaysEnded;
  std::uint64_t faultGeneration = 0;
  bool stopping = false;
  std::optional<ServerTime> fixedTime;
  std::int64_t journeyId = DefaultJourneyId;
  std::vector<Fault> faults;
  std::vector<Request> requests;
};

}  // namespace tesselko::server
